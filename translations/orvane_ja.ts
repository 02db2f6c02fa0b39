<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>選べるフォトアルバム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>選んだアルバムを使用します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>アルバムを選びません</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>フォトアルバムがまだありません。先に「整理」タブで作成してください</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>。アルバムのファイル1個がディスク上にないため、スキップしました</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>。アルバムのファイル%n個がディスク上にないため、スキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: ファイルがありません</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>ファイルに書き込めません: フォルダーです</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>ファイルを置き換えられません: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー%1を作成できません。</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>添付ファイルを%1として保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>一括処理するファイル</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>処理するファイルです。「開く」ボタンで開きます</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>ファイルの保存先:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>ファイルの保存先</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>ダブルクリックしてフォルダーまたはファイルの場所を選びます</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>フォルダーまたはファイルを選択</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>ダイアログでフォルダーまたはファイル名を選びます</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>アルバムを使用...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>フォトアルバムの画像を処理対象として一覧に入れます</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>ファイルをフォルダーにコピーします</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>ファイルをフォルダーに移動します</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>連番付きの名前でファイルをコピーしてから、元のファイルを削除します</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>ファイルを新しいメールに添付します</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>クイック調整を適用してファイルを書き直します</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>サムネイルをリンクしたHTMLページを作成します</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>12枚合成</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>最大12枚の画像を1枚のシートに並べます</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>横で選んだ形式でファイルを書き直し、フォルダーに保存します</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>HTMLアルバム</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>変換後の形式</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>「変換」でファイルを書き出す形式です</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>%1ファイル</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>処理を実行します</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>処理を実行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>一括処理の進行状況</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>一括処理で完了したファイル数</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>一括処理をキャンセルします</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>書き込み中のファイルが終わったら停止します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>一括処理の実行中です。終了してからファイルを追加してください</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n個のファイルは既に一覧にあったため、1つだけ載せました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n個のファイルは既に一覧にあったため、1つだけ載せました</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>移動・コピー先のフォルダーを選択するか、変更後の名前を入力</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>HTMLページ</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>ファイルが選択されていません。「開く」ボタンをクリックし、ShiftキーまたはCtrlキーを使って複数のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>下の欄をダブルクリックして、ファイルのコピー先、移動先、または名前の変更先のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>名前を変更するファイルに付ける名前を、コピー先のパス付きで入力してください。</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>キャンセルしました。合成シートは作成されていません</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>%1の合成シート</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n枚の画像</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>除外（読み込めません）: %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>シートに収まりません（残りの領域より大きい）: %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>表示のみ（%1はシートの形式ではありません）</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>保存されていません</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1を%2として保存しました</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1はフォルダーです。合成シートのファイル名を入力してください。</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>合成シートは作成されていません: %1はフォルダーです</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1は一覧にある画像の1つです。合成シートには別の名前を入力してください。</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>合成シートは作成されていません: %1は一覧にある画像です</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>合成シートは作成されていません: %1はそのまま残しました</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>キャンセル中: 書き込み中のファイルを先に完了します</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>何も書き込まれていません: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>何も書き込まれていません: %1に同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%2個中%1を%3に移動しました</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%2個中%1の名前を%3に変更しました</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%2個中%1を%3に書き込みました</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%2個中%1を%4に変換して%3に保存しました</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%2個中%1を%3にコピーしました</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>（%1を適用）</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>同じ名前の%1は残し、新しいファイルは%2として保存しました</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>スキップ（既に存在）: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>キャンセルしました: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>元のファイルは削除していません</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>%1で停止しました</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n個の元ファイルを残しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n個の元ファイルを残しました</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>...ほか%1個</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>%1には同じ名前のファイルが既にあります:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%1には同じ名前のファイルが既に%n個あります:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>置き換えるか、両方残すか（新しいファイルの名前には番号が付きます）、これらのファイルをスキップするかを選んでください。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>新しいファイルで既存のファイルを上書きします</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>既存のファイルを残し、新しいファイルを空いている名前で書き込みます</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>これらのファイルを処理から外します</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>何も書き込まない</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>一括処理の実行中です。終了してからアルバムを選んでください</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>アルバムを使用</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>このフォトアルバムの画像を一括処理の一覧に載せます:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>アルバム「%1」には一覧に載せる画像がありません%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>一括処理の一覧にアルバム「%1」の画像を載せました%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>一括処理の一覧にアルバム「%1」の画像%n枚を載せました%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>HTMLのオプション</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>アルバムのタイトル</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>ページのタイトル（ZIPファイルの名前にもなります）</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>サムネイルの高さ</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>サムネイルの高さ（ピクセル、50～750）</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>サムネイルの幅</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>サムネイルの幅（ピクセル、50～600）</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>アルバムのスタイル</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>サムネイルの表を並べた従来のページか、どの画面にも合うグリッドと全画面ビューアーを備えた1枚のページです</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>従来のページ</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>モダンなWebページ</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>アルバムの説明</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>モダンなページでタイトルの下に表示するテキスト</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>サムネイルの縦横比を画像と同じに保ちます</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>画像の縦横比を保持（高さ/幅）</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>HTMLページの用途（ローカルまたはWeb）</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>HTMLページの用途（ローカルまたはWeb）</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>画像はこのコンピューター上の場所でリンクされます</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>ローカルコンピューターで使用</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>画像は名前でリンクされ、ページと同じ場所に置かれます</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Webで使用</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>ページの背景色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>ページの文字色</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>ページ、サムネイル、画像をZIPファイルにまとめます</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>タイトルを名前にしてZIPファイルを作成</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>HTMLファイルを置き換えますか？&#x3000;- %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>キャンセルしました: %1を作成しましたが、HTMLページは書き込んでいません</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n枚のサムネイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n枚のサムネイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>HTMLページの作成中にエラーが発生しました - %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1枚の画像を追加 - %2   %3   全%4ファイル、%5ページのHTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>一括処理のプレビュー</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>一括処理の元画像</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>クイック調整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1を適用</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>%1の調整を次の画像にも適用します</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>一括処理の2つのファイルが同じファイルに書き込まれることになります: %1（%2と%3から）。</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー%1を作成できません</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>%1より大きいファイルです（%2）</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>設定ファイルではありません</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>スタイルシートではありません（バイナリデータを含んでいます）</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>スタイルシートではありません（スタイルの規則がありません）</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>カメラを使用できません: モジュール%1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: 写真カタログが開かれていません</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Storageコンポーネントの有効なアプリケーションIDを指定してください</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>クライアントコンポーネントの有効なアプリケーションIDを指定してください</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>クラウドサービス</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>送信する写真</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>送信する写真の名前</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>送信する写真の説明</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>送信する写真を開く</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>送信する写真を開きます</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>受信した写真</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>受信した写真の名前</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>受信した写真の名前</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>写真のみダウンロード</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>アルバムをダウンロード</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>クラウド転送の進行状況</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>クラウド転送をキャンセル</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>転送を中止します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>クラウドサービスのヘルプ</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>アルバムに追加</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>受信した写真をフォトアルバムに追加します</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>スライドショーに追加</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>受信した写真をスライドショーに追加します</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>お待ちください: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>キャンセルしました: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>「%1」を画像として開けません: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>アルバム%1をダウンロード中</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>「%1」は画像ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>「%3」の写真%2枚中%1枚を%4にダウンロードしました。%5枚はダウンロードできませんでした（%6）</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>「%3」の写真%2枚中%1枚を%4にダウンロードしました</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>%1に接続できませんでした。%2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1が要求を拒否しました: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1は保存されたサインイン情報を受け付けなくなりました。もう一度接続してください。</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>サインイン用に127.0.0.1のポート%1で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>このページを閉じてOrvaneに戻ってかまいません。</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>%1に接続中</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>%1のアルバムを一覧表示中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>%1の写真を一覧表示中</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>画像を読み込み中</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1を読み込み中</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>%1のフィードを読み込み中</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>写真を選ぶために%1を開いています</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>%1で選んだ写真を待っています（ブラウザーで選んでください）</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>%1で選択</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>%1にアップロード中</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>アルバム%1を%2にアップロード中</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>「%2」の写真%1枚を%3にアップロードしました。%4枚は失敗しました</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>「%2」の写真%1枚を%3にアップロードしました</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Google Photosに接続</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Google Photosにアップロード</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>送信する写真をGoogle Photosにアップロードします</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Google Photosからダウンロード</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Google Photosから写真またはアルバムをダウンロードします</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Google Photosで写真を選択</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Google Photosライブラリの写真をWebブラウザーで選びます</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Google Photosのアルバム</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Google Photosの写真</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1をGoogle Plus Photosにアップロードしました。</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Google Photosの写真を保存</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>このフォトアルバム（%1）をGoogle Photosにアップロードしますか？</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>flickrに接続</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>flickrにアップロード</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>送信する写真を選んだセットにアップロードします</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>flickrからダウンロード</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>flickrから写真またはセットをダウンロードします</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Flickrのアルバム</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Flickrの写真</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>セット</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1をflickrにアップロードしました。</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>ソーシャルネットワークの写真を保存</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>このフォトアルバム（%1）をflickrにアップロードしますか？</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Facebookに接続</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Facebookにアップロード</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>送信する写真をFacebookにアップロードします</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Facebookからダウンロード</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Facebookから写真またはアルバムをダウンロードします</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>フィードを読み込む</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Facebookのフィードまたはアルバム</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>フィードまたはアルバムを表示します</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Facebookのアルバム</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Facebookの写真</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Facebookのフィード</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>いいね！</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>投稿者</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1をFacebookにアップロードしました。</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>このフォトアルバム（%1）をFacebookのフォトアルバムにアップロードしますか？</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Dropboxに接続</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Dropboxに接続</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Dropboxにアップロード</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>選んだフォルダーにファイルをアップロードします</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Dropboxからダウンロード</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>選んだファイルをダウンロードします</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>新しいDropboxフォルダー</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>新しいフォルダーを作成します</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>サインインの待機を中止します</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 別のプログラムが使用している可能性があります。そのプログラムを閉じてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>%1のサインインを開始しています</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Webブラウザーで%1にサインインし、Orvaneに写真の使用を許可してください。%1から応答があると、このウィンドウは閉じます。

ブラウザーのページが開かない場合は、次のアドレスを開いてください:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>%1へのサインインは拒否されました。Orvaneはアカウントの使用を許可されていません。</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>%1へのサインインは完了していません。もう一度接続してください。</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>%1にサインイン中</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>AVIFデコーダーを起動できません</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>画像が大きすぎます（%1）</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>読み込めるAVIF画像ではありません</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>読み込めるAVIF画像ではありません（%1%2）</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>AVIF画像が破損しています（%1）</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>AVIF画像を変換できません（%1）</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>AVIFエンコーダーを起動できません</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>AVIFエンコーダーでエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>カメラのRAW画像は書き出せません。JPEG、PNG、TIFFなどの画像形式で保存してください</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>この形式のデコーダーがありません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>既知の画像形式ではありません</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>サムネイルの枠が空です</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>読み込める画像ではありません</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>書き込む画像がありません</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>この形式を書き出せるコーデックがありません</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>ファイル名に拡張子がありません</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>拡張子%1で書き出せるコーデックがありません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1を書き込めません</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>破損: 一部しか読み込めませんでした</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>読み込みはキャンセルされました</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>画像をデコードできませんでした</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>画像が破損しています: まったく読み込めませんでした</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>HEIFデコーダーを起動できません</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>読み込めるHEIF画像ではありません（%1）</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>HEIF画像が破損しています（%1）</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>HEIF画像が破損しています</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>HEIF画像が破損しています（グリッドのタイルを読み込めません）</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>HEICエンコーダーがインストールされていません（%1）</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>HEICエンコーダーでエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>HEICエンコーダーは%1 x %2ピクセルの画像を扱えません。別の形式を選んでください</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>読み込めるJPEG 2000画像ではありません</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>JPEG 2000画像ではありません</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>JPEG 2000デコーダーを起動できません</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>画像が大きすぎます（%1 x %2、%3コンポーネント）</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>サポートされていないJPEG 2000のコンポーネント構成です</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>JPEG 2000のデータが破損しています</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>JPEG 2000画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>JPEG 2000を書き込めません</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>JPEG 2000を書き込めません: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>読み込めるJPEG画像ではありません: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>ファイルを再度読み込めません</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>読み込めるJPEG XL画像ではありません</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>JPEG XLデコーダーを起動できません</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>JPEG XL画像が破損しています</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>JPEG XLエンコーダーでエラーが発生しました（%1）</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>JPEG XR画像ではありません</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>JPEG XRデコーダーを起動できません</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>読み込めるJPEG XR画像ではありません</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>サポートされていないJPEG XRのピクセル形式です</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>JPEG XRのデータが破損しているか、サポートされていないピクセル形式です</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>JPEG XR画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>JPEG XRを書き込めません</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>この形式のImageMagickデコーダーがありません</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>読み込める%1画像ではありません: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>このシステムのImageMagickには画像が大きすぎます（%1 x %2。ポリシーで許可されているのは最大%3 x %4、%5メガピクセルです）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1を書き込めません: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>このビルドでは%1画像を読み書きできません</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>%1画像を読み書きできません: モジュール%2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>画像にサイズがありません</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>画像が大きすぎます（%1 x %2。最大%3 x %4、%5メガピクセルまで）</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>読み込めるPNG画像ではありません</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>この形式のQtデコーダーがありません</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>%1画像ではありません</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>読み込めるカメラのRAW画像ではありません</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>読み込めるカメラのRAW画像ではありません（%1）</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>カメラのRAW画像が破損しています（%1）</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>カメラのRAW画像を現像できません（%1）</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>読み込めるWebP画像ではありません</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>WebPデコーダーを起動できません</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>WebPアニメーションが破損しています: 最初のフレームを読み込めません</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>WebP画像が破損しています（libwebpエラー%1）</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebPで扱えるのは最大%1 x %1ピクセルです。別の形式を選んでください</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>WebPエンコーダーを起動できません</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>WebPエンコーダーでエラーが発生しました（libwebpエラー%1）</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMFで扱える画像は1辺32767ピクセルまでです</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>その他...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>直線を描画</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>直線を描画: 始点から終点までドラッグします</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>四角形を描画</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>四角形を描画: 角から対角までドラッグします</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>角丸四角形</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>楕円を描画</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>角丸四角形を描画: 角から対角までドラッグします</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>円を描画</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>円または楕円を描画: 角から対角までドラッグします</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>円弧を描画</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>円弧を描画: 中心で押し、半径の終わる位置で離します</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>写真に点を追加</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>写真に点を追加: クリックまたはドラッグします</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>写真に描画</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>写真への描画を有効にします</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>ペンまたはブラシのサイズを調整</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>ペンまたはブラシのサイズ</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>ペンのサイズを調整します</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>ペンの色を選択:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>円弧の開始角度</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>円弧の始まる位置（度）</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>円弧の中心角</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>円弧の回る角度（度）</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>四角形または円を塗りつぶす</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>円や四角形をペンの色で塗りつぶします</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>画像または写真を編集 - ダブルクリックまたは右クリック</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>ペンの幅 %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropboxがアップロードセッションを開始しませんでした。</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Dropboxのファイル</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Dropboxの項目の詳細</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Dropbox転送の進行状況</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Dropboxのプレビュー</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Dropboxのファイルを一覧表示中</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>%1のDropbox: %3 MB中%2 MBを使用</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1を読み込み中</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Dropboxにアップロード</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Dropboxにアップロード中</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>ファイルをアップロード中 - %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%2中%1をアップロードしました</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Dropboxのファイルを保存</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1をダウンロード中</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>ファイル%1をダウンロードしました</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>新しいフォルダーの名前</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>フォルダー%1を作成中</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>作業中の画像</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>調整の元になる画像</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>描画のスナップショット</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>画像とツールの間の区切り</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>編集ツール</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>描画</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>図形</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>合成</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>画像を拡大</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>画像を縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>実際のサイズ（100 %）</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>画像領域に合わせる</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: 画像を100 %で表示、Ctrl+0: 画像領域に合わせて表示</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>ファイル「%1」を開けません。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>編集内容を写真に保存します</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1（未保存）</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>取り込んだ画像</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>フォトアルバムに追加する前に、画像を開くか保存してください。</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>先に「整理」タブでフォトアルバムを作成してください。</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1を%2に追加しました</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>ズーム %1（ウィンドウに合わせる）</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>ズーム %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>「%1」を読み込めません: 画像ではありません</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>「%1」を開く操作はキャンセルされました</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>画像に必要なメモリが足りません</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>画像を開く操作をキャンセルします</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>画像の読み込みを中止します（Esc）</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>%1への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>ファイル「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>画像を保存するか新しい画像を作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>「%1」を保存しました。%2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: オン</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: オフ</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>写真を回転します</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>写真のサイズを変更します</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>写真を反転します</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>写真をメールで送信します</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>編集ツールを反対側に移動します</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>回転角度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>新しい幅（ピクセル）</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>新しい高さ（ピクセル）</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>画像の縦横比を保持します</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>上下に反転</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>オフ: 左右に反転、オン: 上下に反転</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4（H.264 + AAC）、どこでも再生可能</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM（VP9 + Opus）、Web向け</translation>
    </message>
    <message>
        <source>MKV (H.264 + AAC)</source>
        <translation>MKV（H.264 + AAC）</translation>
    </message>
    <message>
        <source>MKV (VP9 + Opus)</source>
        <translation>MKV（VP9 + Opus）</translation>
    </message>
    <message>
        <source>Export Video - %1</source>
        <translation>ビデオの書き出し - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>ビデオの書き出し</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>スライドショー%1をビデオファイルとして保存します</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>ビデオのサイズ</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>ビデオの幅と高さ（ピクセル）</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>ビデオの1秒あたりのフレーム数</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1フレーム/秒</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>フレームレート(&amp;F):</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>ビデオのファイル形式とコーデック</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>形式(&amp;O):</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>0～100: 大きいほど画像が鮮明になり、ファイルも大きくなります</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>画質(&amp;Q):</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>ビデオの保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>ビデオの保存先を選びます</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>書き出しの進行状況</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>書き出しの状態</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>画像%1枚、長さ%2。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>ビデオファイルを書き出します</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>書き出し(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>書き出しを中止します。ファイルは残りません</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>書き出すビデオファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>フォルダー%1は存在しません。「参照」で別の場所を選んでください。</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1はフォルダーです。ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>このコンピューターのFFmpegはこの形式で書き出せません（%1がありません）。別の形式を選んでください。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>残り時間: 計算中</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>%1を書き出しています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>フレーム %1/%2（%3%）</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>残り時間: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1を保存しました（%2）。</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>読み込めないため飛ばしました: %1。</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>キャンセルしました。ビデオファイルは書き出されていません。</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>ビデオを書き出せませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebookでは、プログラムからプロフィールに写真をアップロードしたりアルバムを作成したりできなくなりました。facebook.comまたはFacebookアプリで写真をアップロードしてください。</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>エンコーダーがフレームを受け付けませんでした</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>エンコーダーでエラーが発生しました</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>ビデオファイルを書き込めません</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>このFFmpegには%1エンコーダーがありません</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>%1エンコーダーを起動できません</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>ビデオの形式への色変換がありません</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>サウンドエンコーダーが、こちらで用意できるサンプル形式を受け付けません</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>ビデオの幅と高さは16以上の偶数にしてください</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>フレームレートは1～120にしてください</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>このFFmpegには%1の書き出し機能がありません</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>ビデオファイルを作成できません</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>ビデオファイルの書き込みを開始できません</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>ビデオが開かれていません</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>ビデオにサウンドストリームがありません</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>ビデオファイルを完成できません</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEGとJPEG2000（JPG、JP2、J2K）</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>TIFF形式</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>BMP形式</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>アイコンとカーソル</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>PNG形式</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>PhotoShop形式（PSD）とTGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Microsoftメタファイル形式（WMF）</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>GIF形式</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>すべての画像ファイル</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>WebP形式</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF、HEIC、JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>カメラのRAW（DNG、CR2、CR3、NEF、ARW、ORF、RAF、RW2、PEF、SRW）</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>すべての日付</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>キャプション、タグ、ファイル名、カメラ、アルバム名の語句です。語の先頭だけでも検索できます</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>画像を検索…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>検索対象</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>表示中のフォルダーを絞り込むか、ライブラリのすべての画像を検索します</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>このフォルダー</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>最低評価</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>星の数がこれ以上の画像</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>すべての評価</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1以上</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>カラーラベル</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>このカラーラベルが付いた画像</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>すべてのラベル</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>採用状態</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>採用、不採用、または未設定の画像</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>すべての採用状態</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>タグツリーで選んだタグです。クリックするとこのタグでの絞り込みを解除します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>フォルダー全体を再び表示します</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>スマートアルバムとして保存…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>スマートアルバムとして保存</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>この検索に名前を付けて「整理」タブに保存します。開くたびに一致する画像を一覧表示します</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>撮影日（開始）</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>この日以降に撮影</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>撮影日（終了）</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>この日以前に撮影</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>カメラのメーカー名またはモデル名の一部</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>このファイル形式の画像</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>すべての形式</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>GPS位置情報のある画像、またはない画像</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>位置情報の有無を問わない</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>位置情報あり</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>位置情報なし</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>タグツリー</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>タグツリーを表示または非表示にします</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>タイムラインを表示または非表示にします</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>タグ: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>検索の問題</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>切り替え効果</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>色調補正</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何変換</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>タイル</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>フィルターをかける画像</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>2枚目の画像</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>切り替えの進み具合（パーセント）</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>効果の中心</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>効果の円の幅と高さの比</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>ランダムな模様のシード</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>各ピクセルを周囲の正方形の範囲で平均化します</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>ボックスのサイズ（1単位で2ピクセル）</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>カメラを動かしたように、画像を一方向にぼかします</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>ぼかしの方向（度）</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>ぼかしの長さ（ピクセル）</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>釣鐘型に減衰するやわらかいぼかし</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>半径（標準偏差、ピクセル）</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>中心に向かうズームぼかし</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>ズームの強さ</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>1つの色を透明にします</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>透明にする色</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>キー色からどこまで離れた色を含めるか</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>画像のネガ</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>明るさを不透明度に変えます（「2枚目」があればその画像の明るさ）</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>マスク画像（省略可）</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>グレーの階調のみ</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>明るい部分を光らせます</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>光の強さ</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>画像の強さ</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>光の彩度</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>画像の彩度</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>明るさとコントラスト</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>加える明るさ</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>コントラストの係数（1 = 変更なし）</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>暗い部分をさらに暗くします</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>暗さの強さ</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>暗い部分の彩度</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>すべての色相を色相環上で回転させます</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>色相のずれ（1 = 半回転）</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>画像の上に「ターゲット」を重ねて描きます</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>交互に逆方向へ回るリング状の渦巻き</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>リングの数</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>各リングの回転（ラジアン）</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>横方向の光の帯</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>画像の高さあたりの帯の数</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>帯のコントラスト</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>虫眼鏡</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>レンズの半径（ピクセル）</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>レンズ内の拡大率</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>画像を中心に向かって引き寄せます</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>つまむ範囲の半径（ピクセル）</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>つまむ強さ</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>水面のような波紋</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>波紋の高さ（ピクセル）</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>100ピクセルあたりの波紋の数</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>波紋のずれ</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>縁がやわらかい虫眼鏡</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>完全に拡大される範囲の半径（ピクセル）</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>レンズが終わる位置の半径（ピクセル）</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>画像を中心の周りで渦巻かせます</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>中心での回転（ラジアン）</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>画像全体に波を立てます</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>波の位相</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>波長（ピクセル）</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>左右の辺を2本の曲線に沿って曲げます</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>左の曲線の上端</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>左の曲線の1つ目の制御点</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>左の曲線の2つ目の制御点</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>左の曲線の下端</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>右の曲線の上端</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>右の曲線の1つ目の制御点</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>右の曲線の2つ目の制御点</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>右の曲線の下端</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>画像を1色で塗りつぶします</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>透明度を保ったまま、画像の形を1色で塗ります</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>中心を基準に画像を回転、拡大縮小します</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>回転（度、時計回り）</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>四角形を切り抜きます</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>切り抜く範囲の左上隅</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>右下隅</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>画像の四隅を移動します</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>左上隅の移動先</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>右上隅の移動先</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>右下隅の移動先</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>左下隅の移動先</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>グレーの浮き彫り</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>浮き彫りの深さ</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>浮き彫りの距離（ピクセル）</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>画像の形の周りに色付きの光彩を付けます</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>光彩のサイズ（ピクセル）</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>光彩の色</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>画像の縁の内側に色付きの光彩を付けます</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>白い紙に描いた鉛筆画</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>線の幅（ピクセル）</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>色鉛筆画</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>大きな正方形のピクセル</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>画像の横方向のブロック数</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>画像の下に鏡像を付けます</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>反射の不透明度</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>反射の高さ</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>古い茶色の写真</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>色味の強さ</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>輪郭をくっきりさせます</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>平らな色と輪郭線のアニメ調</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>色ごとの階調数</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>画像をタイル状に繰り返します</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>縦方向のタイル数</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>横方向のタイル数</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>1行おきのタイルのずれ</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>1列おきのタイルのずれ</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>リング状の渦巻きで一方の画像から他方へ切り替えます</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>リングの回転</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>ブラインドが閉じて最初の画像を覆います</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>ブラインドの枚数</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>新しい画像が上から流れ落ちます</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>ぼかしてから元に戻します</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>途中でのぼかしの量</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>白く露出オーバーにしてから元に戻します</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>広がる円から新しい画像が現れます</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>円の縁のやわらかさ</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>円の広がる速さ（1 = 最後に画像全体を覆う）</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>画像を紙のようにくしゃくしゃにします</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>しわの深さ</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>1ピクセルずつ</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>画像が短冊状に落ちていきます</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>やわらかい線が画面を横切ります</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>線の始まる位置</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>線の移動先</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>線の傾き（1 = 45度）</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>線のやわらかさ</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>中心に向かってズームします</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>ブロックが大きくなってから再び小さくなります</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>中心から波紋が広がります</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>波紋の高さ</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>くしゃくしゃにして回転します</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>色が燃え上がってから落ち着きます</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>広がるひし形から新しい画像が現れます</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>縁のやわらかさ</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>新しい画像が古い画像を押し出します</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>スライドの方向を示すベクトル（x, y）</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>隅からページをめくります</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>隅を引っ張る位置</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>めくる隅</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>ページの影の濃さ</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>渦巻きで一方の画像から他方へ切り替えます</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>途中での回転</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>水面を通して溶けるように切り替えます</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>波の高さ</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>波が新しい画像を運んできます</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>画像が揺れながら次の画像に変わります</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>ページの裏に表示する画像（省略可）</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>ボックスぼかし</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>方向ぼかし</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>放射状ぼかし</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>カラーキー透過</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>階調の反転</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>マスクを透明度に</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>ブルーム</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>グルーム</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>色相の調整</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>通常の合成</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>帯状の渦巻き</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>帯</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>虫眼鏡</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>つまむ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>波紋</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>なめらかな虫眼鏡</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>渦巻き</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>湾曲</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>RGB塗りつぶし</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>アフィン変換</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>遠近変換</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>エンボス</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>光彩（外側）</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>光彩（内側）</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>鉛筆スケッチ</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>色鉛筆</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>アニメ調</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>帯状の渦巻き</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>ブラインド</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>流れ落ち</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>露出オーバー</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>くしゃくしゃ</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>ディゾルブ</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>短冊落下</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>波紋</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>回転くしゃくしゃ</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>ページめくり</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>渦巻き</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>水面</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>波</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>揺らぎ</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>フィルターのカテゴリ</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>フィルターのカテゴリを選択</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>フィルターを選択</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>フィルターの設定</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1（%2～%3）</translation>
    </message>
</context>
<context>
    <name>FilterParameter</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>ぼかし量</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>キー色</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容範囲</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>2枚目</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>ブルームの強さ</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>元画像の強さ</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>ブルームの彩度</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>元画像の彩度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>グルームの強さ</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>グルームの彩度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>帯の数</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>帯の密度</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>帯の強さ</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>位相</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>内側の半径</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>外側の半径</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>渦の強さ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>波の大きさ</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>左の始点</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>左の制御点1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>左の制御点2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>左の終点</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>右の始点</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>右の制御点1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>右の制御点2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>右の終点</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>ブロック数</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>階調数</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>縦のタイル数</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>横のタイル数</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>横のずれ</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>縦のずれ</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>ブラインドの枚数</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>ぼけ量</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>円のサイズ</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>始点</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>スライド量</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>引っ張る位置</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>隅の位置</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickrがサインインを開始しませんでした。</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickrがサインインを受け付けませんでした。</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickrからアクセストークンが返されませんでした。</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>flickrにサインインしていません。</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickrが要求を拒否しました: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickrに写真%1の画像がありません。</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickrがアップロードを拒否しました: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>このコンピューターにカメラが見つかりません。カメラを接続して（またはこのプログラムにカメラの使用を許可して）から、カメラウィンドウを開き直してください。</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photosからアップロードトークンが返されませんでした。</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photosは「%1」を追加しませんでした: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photosが選択セッションを開始しませんでした。</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>写真の編集</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>フォルダー%1を置き換えられません</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー%1を作成できません</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>サムネイルの幅は50～600、高さは50～750にしてください</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>サムネイルの幅と高さは数値で指定してください</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>ページには名前が必要です</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>%1にフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>ファイルのサイズを変更中 - %1 → %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>送信する部分がファイルの範囲外にあります</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>アドレス%1のリダイレクトが%2回を超えています。</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>アドレス%1のリダイレクト先がWebアドレスではないため、たどりませんでした。</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>アドレス%1は安全なアドレスから安全でないアドレスへリダイレクトしているため、たどりませんでした。</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>転送はキャンセルされました。</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>応答が完了する前に%1への接続が切れました。</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>%1からの応答が上限の%2 MBを超えています。</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>%1のサーバーが%2 KBを超えるヘッダーの応答を送ってきたため、転送を終了しました。</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>%1のサーバーが%2秒以内に応答のヘッダーを送り終えませんでした。</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>%1のサーバーが%2秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>%1からの応答を展開できませんでした: 圧縮データが破損しています。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>%1からの応答を展開できませんでした: 展開後のサイズが上限の%2 MBを超えます。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>%1からの応答を展開できませんでした: 展開すると%2倍を超える大きさになり、正常な応答ではありえません。</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>%1のサーバーが接続を拒否しました（そのアドレスとポートで応答するものがありません）。</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>サーバー%1が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>%1のサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>%1への接続に失敗しました。</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>%1への安全な接続に失敗しました: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>%1からの転送に失敗しました: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>サーバー%1は%4に対して「%2%3」と応答しました。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>%1からの応答を展開できませんでした: 圧縮データが破損しているか途中で切れています。</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>フォルダー%1がなくなりました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2はカメラ「%1」に対応していません。</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>ポート%1がありません。</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>%2の%1を開けません: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1を読み込めません: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>別のカメラが開かれています。先にそちらを閉じてください。</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>USBにカメラやスマートフォンが見つかりません。</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>%1にカメラやスマートフォンが見つかりません。</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>フォルダー%1を作成できません。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1を開けません: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1は破損していて、別の場所に移すこともできません。</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>取り込み済みファイルの一覧が開かれていません。</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>不明なフィールド {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>{ に対応する } がない（またはその逆）</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>名前に / は使えません</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>フォルダーは取り込み先の下に作成されます: 先頭に / は付けないでください</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>フォルダーに . や .. は使えません</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>テンプレートが空です</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>フォルダー%1を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>%1に書き込めません: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>テンプレートが正しくありません: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1を書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1を取り込み済みとして記録できません: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1個のファイルを取り込みました（%2）</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1個のファイルを取り込みました（%2）</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1個は既に保存先にあります</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1個は取り込み済みです</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1個は失敗しました</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1個をデバイスから削除しました</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1個をデバイスから削除できませんでした</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>、キャンセルしました</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2ピクセル</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1（%2 MP）</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1、%2 m</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>画像の情報</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>選んだ画像の詳細、キャプション、キーワード</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>画像のファイル名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>ファイルのサイズ</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>表示時の幅と高さ</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>画像が撮影された日時</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>カメラのメーカーとモデル</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>撮影に使われたレンズ</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>シャッター速度、絞り値、ISO感度、焦点距離</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>撮影場所: 緯度と経度（度）</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>位置をWebブラウザーで表示します</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>地図で表示</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>画像ファイルに保存されたキャプション</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>キャプション:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>画像ファイルに保存されたキーワード（カンマ区切り）</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>旅行, 家族</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>キャプションとキーワードを画像ファイルに書き込みます</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>キャプションとキーワードを保存</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1バイト</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2バイト）</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>撮影日時 %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>キーワード: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>「%1」に入力したキャプションとキーワードを保存しますか？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>画像を選ぶと詳細が表示されます。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>この種類の画像にはキャプションやキーワードを保存できません。</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>ファイルは読み取り専用です。キャプションとキーワードは変更できません。</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>キャプションとキーワードは保存されていません。</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>「%1」のキャプションとキーワードを保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>キャプションとキーワードを保存しました。</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1がなくなったため、何もゴミ箱に移動していません</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: ファイルがなくなりました</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>ゆっくりズームイン</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>キーリングが時間内に応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1を書き込めません</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1を書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>鍵ペアを作成できません。</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>証明書に署名できません。</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>証明書を書き込めません。</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>読み込めない%1を別の場所に移せません。</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>ネットワーク証明書を読み込めません。</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>画像ライブラリ</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>画像ライブラリがフォルダー内の画像を読み込んでいます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>インデックス作成をキャンセル</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>画像の読み込みを中止します（読み込んだ分は残ります）</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>マークを書き込み中: %1/%2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>画像を検索中: %1件</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>画像のインデックスを作成中: %1/%2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>重複を探すために画像を読み込み中: %1/%2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>星%1つ以上</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>位置情報あり</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>位置情報なし</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2（%3枚）</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2（%3枚）</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>書き込まれていません: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1は画像ライブラリにありません。「すべての画像」を検索するか、オプションでフォルダーをライブラリに追加してください</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>%1枚の画像にタグ%2を付けています</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>%1枚の画像にタグ%2を付けています</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>スマートアルバム</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>スマートアルバムの検索条件（語句、マーク、日付、カメラ、タグ）を先に選んでください。</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>スマートアルバムとして保存</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>スマートアルバムの名前:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>スマートアルバム「%1」は既にあります。検索条件を置き換えますか？</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>スマートアルバムは保存されていません: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>スマートアルバム「%1」を保存しました</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>画像ライブラリを開いているところです。開き終わると検索を実行します。</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>検索を実行できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>回転なし</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>対角線での反転</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>もう一方の対角線での反転</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>時計回りに90度回転</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>180度回転</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>反時計回りに90度回転</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>右端の%1ピクセル列</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>右端の%1ピクセル列</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>下端の%1ピクセル行</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>下端の%1ピクセル行</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>画像は%1 x %2ピクセルで、JPEGのブロックサイズ（%3 x %4）の倍数ではないため、再エンコードせずに回転することはできません。%5を切り落とせば、劣化なしで回転できます。</translation>
    </message>
    <message>
        <source> and the </source>
        <translation>と</translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>JPEG変換処理を起動できませんでした。</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>JPEG画像ではありません。</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>JPEG画像ではありません: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>画像が大きすぎて回転できません。</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>画像を回転できませんでした: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>回転した画像を読み戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>メールのツールバー</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>メールのツール</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>メールアカウント</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>メールの送受信に使うアカウントを選択します</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>新しいメールアカウントを設定します</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>選んだアカウントのメールを受信します</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>新規</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>新しいメールを作成します</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>新規または送信</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>表示中のメールに返信します</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>表示中のメールを転送します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>新しいメールのメッセージを削除します</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>メッセージを削除</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>メールを表示します</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Orvaneをダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>メールの受信、送信、読み込みを中止します</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>メールの処理をキャンセル</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>送信元メールアドレス:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>宛先メールアドレス:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>件名:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>メッセージ:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>メッセージの本文</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>添付ファイル:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>ダブルクリックすると添付ファイルをエディターで開きます</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>添付ファイルを追加</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>ファイルをメールに添付します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>添付ファイルを保存</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>添付で受け取ったファイルをフォルダーに保存します</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>添付ファイルを削除</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>添付ファイルを一覧から削除します</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>メッセージの日付</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>サーバー上のメッセージを削除</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>選んだメールのメッセージを削除します</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>表示中のメールのうち一覧にない部分</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>64ビットSSLライブラリの問題を解決するには32ビット版Orvaneをダウンロードしてください &amp; メディアプレーヤーでより多くのMP4などを再生できます </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>メールのモード</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - 受信モード - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>メールの進行状況</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>差出人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - 新規作成 - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>送信元アドレスがありません。メールアカウントを選ぶか、「設定」で設定してください。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>添付ファイルの合計は%1 MBです。多くのメールサーバーは25 MBを超えるメッセージを受け付けません。それでも送信しますか？</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - 返信メッセージを送信しました - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - 転送メッセージを送信しました - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - 新しいメッセージを送信しました - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - 返信を作成 - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - メッセージを転送 - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>添付ファイルを追加</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>スライドショーのパッケージを添付できませんでした。</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>送信する前に、画像を開くか保存してください。</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>このメッセージはサーバー上にもうありません。「受信」を押してメッセージを一覧表示し直してください。</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>メッセージ「%1」</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>%1からのメッセージ</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>%1行目のメッセージ</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>メッセージの一覧が古くなっています（メールサーバーへの接続が更新されました）。「受信」を押してから、もう一度メッセージを選んでください。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>送信したこのフォトアルバムをお気に入りに追加しますか？</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1は、次回の受信または送信のときにサーバー上で削除されます。</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>このアカウントにはメールサーバーが設定されていません。</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>メールサーバー%1のポートが設定されていません。</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>このコンピューターではTLSを使用できないため、%1に安全に接続できません。</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>メールサーバー%1が%2秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>メールサーバー%1に接続できませんでした: %2。</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>メールサーバーへの接続は閉じられています。</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>メールサーバー%1が安全な接続の開始前にデータを送ってきたため、接続を閉じました。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>メールサーバー%1が身元を証明できませんでした: %2。何も送信していません。サーバー名を確認するか、メールプロバイダーに証明書について問い合わせてください。</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>メールサーバー%1が%2秒以内に安全な接続を確立しませんでした。</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>メールサーバー%1への安全な接続に失敗しました: %2。</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>メールサーバー%1が接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>メールサーバー%1への接続が切れました: %2。</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>メールサーバー%1が%2バイトを超える行を送ってきたため、接続を閉じました。</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%2階層より深く入れ子になった%1個のパート</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>最初の%2個より後の%1個のパート</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>表示されていない部分: このメッセージの%1。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>添付ファイル%1を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>添付ファイル%1は%2 MBを超えています。</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>メールの処理に失敗しました。</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>再生中のビデオです。Spaceキーで再生/一時停止、矢印キーで移動と音量の変更、ダブルクリックでウィンドウいっぱいに表示します</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>フォトショー</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>アルバムのフォトショー、またはキャプチャした画像</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>音量: 上ほど大きくなります</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>再生中のファイルの位置です。ドラッグして移動します</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>メディアファイルを再生または再開します</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>メディアファイルを一時停止します</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>コマ送り</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>次のコマを表示します</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>半分の速度で再生します</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速く</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>2倍の速度で再生します</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>画面の画像をキャプチャします</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>ビデオを繰り返し再生します</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>ビデオと音楽のプレイリスト</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>再生するビデオ、音楽、またはリストを選択します</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>MP3と一緒に、またはビデオの代わりに表示するフォトアルバムを選択します</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>写真ごとの表示時間</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>写真を表示する時間を選択します</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>写真間の切り替え効果</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>写真間の切り替え効果を選択します</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>新しいオプションでショーを最初から始めます</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>切り替えの進み具合</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>写真間の切り替えの進み具合</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>現在のマルチメディアファイルをメディアの整理に保存します</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>（飛ばしたファイル: %1）</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>（%n個のファイルを飛ばしました。最後のファイル: %1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>%1を再生できません - 次の項目に進みます</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>%1を再生できません</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>リスト%1には再生するファイルがありません。</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>リスト%1のファイルはどれも再生できませんでした。最後のファイル: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>%1を再生できません: ファイルがありません。</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>先にメディアファイルを再生してから、プレイリストに追加してください。</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>メディアを追加</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>表示する音楽またはビデオのプレイリストを選んでください</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>このメディアファイル（%1）を%2に追加しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>このビデオ（%1）をビデオリスト%2から削除しますか？</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>画面にキャプチャする画像がありません。</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>%1にキャプチャしました</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>表示するフォトアルバムを選んでください</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>スライドショーを始める前にビデオプレーヤーを停止してください。</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>アルバム%1には表示する画像がありません。音楽だけが再生されます。</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>%1を表示できません</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>%1を表示できません: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>安全なアドレス%1が安全でない（http）アドレスへリダイレクトしているため、たどりませんでした。</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>アドレス%1はプロトコル「%2」につながっていますが、プレーヤーはこのプロトコルを開きません。</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>%1への安全な接続に失敗しました: 証明書が信頼されていません。</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>アドレス%1はプロトコル「%2」を使っていますが、プレーヤーが開くのはhttpとhttpsだけです。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>ファイルが空です: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>オプションが「キー=値」の形式ではありません: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>開く操作がキャンセルされたか、タイムアウトしました: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>メディアファイルではありません: %1（%2）</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1を開けません: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>メディアファイルではありません: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>メディアファイルではありません（ストリーム情報がありません）: %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>メディアファイルではありません（音声も映像もありません）: %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>ビデオやサウンドのファイルを再生、書き出しできません: モジュール%1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>現在の写真と合成する写真を開きます</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>合成範囲</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>範囲指定</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>合成する範囲を選択</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>写真上で合成する範囲の選択を有効にします</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>写真と合成</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>写真との合成を有効にします</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>合成元</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>上の画像と合成する画像を開く</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>ビットマップ形式のファイル | *.bmp;|アイコンファイル| *.ico;|JPGファイル| *.jpg;|JPEGファイル| *.jpeg;|PNG形式のファイル| *.png;|GIF形式のファイル| *.gif;|TIFF形式のファイル| *.tif;|Windowsメタファイル| *.wmf;|すべてのファイル | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>この形式では書き込めません</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>カラープロファイル</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1または%2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>このファイル形式</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>%1ファイル</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>%1ファイル</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1には%2を保存できないため、省きました。</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1には%2を保存できないため、省きました。</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>画像の%1は大きすぎるため、引き継げませんでした。</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>画像の%1は大きすぎるため、引き継げませんでした。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>ファイルが大きすぎるため、キャプションを変更できません。</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>このファイルはキャプションを保存できる画像ではありません。</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>この種類の画像にはキャプションやキーワードを保存できません。</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>キャプションを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>キャプションを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>キャプションを書き込めませんでした: メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Ken Burnsの矩形</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>幅%1 %、位置%2 %、%3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>画像上で表示が始まる位置（実線、%1）と終わる位置（破線、%2）です。矩形をドラッグすると移動し、右下の角をドラッグするとサイズが変わります。Spaceキーでもう一方の矩形を選び、矢印キーで選んだ矩形を移動、Shift+矢印キーでサイズを変更します。選択中: %3。</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>スライドショーの画像を選んでください</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1からアクセストークンが返されませんでした。</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1がサインインを受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>%1にサインインしていません。</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>項目がオプションの表と一致しません</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Orvaneのオプション</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>オプションファイル「%1」を読み込めず（%2）、別の場所に移すこともできません。Orvaneは既定のオプションを使い、ファイルは変更しません。</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>オプションファイル「%1」を読み込めません（%2）。ファイルは「%3」として残し、Orvaneは既定のオプションで起動します。</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>オプションを保存できません: ファイル「%1」を読み込めず、別の場所に移すこともできません。</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>アルバムとプレイリスト</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>フォトアルバム、ビデオのプレイリスト、音楽のプレイリストです。ダブルクリックで開き、Deleteキーで削除し、リストにファイルをドロップすると追加されます</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>アルバムの画像</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>現在のフォトアルバムの画像です。ダブルクリックすると編集できます</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>アルバムまたは項目の詳細</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>フォトアルバム名または写真名を入力</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>フォトアルバムの名前を入力します</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>フォトアルバムまたは写真の説明</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>フォトアルバムの説明を入力します</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>フォトアルバムのアイコンの場所または写真ファイルの場所</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>フォトアルバム、ビデオのプレイリスト、音楽のプレイリストに表示するアイコンの場所を選択します。ダブルクリックで選択します</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>フォトアルバムまたは写真の検索語</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>写真またはアルバムの検索語を入力します</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>フォトアルバムまたは写真ファイルのコメント</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>写真またはアルバムのコメントを入力します</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>優先度を設定します</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>グループを選択します</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>ファイルを入れるフォトアルバムまたはプレイリストを選択</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>新しいフォトアルバムまたはプレイリストを追加します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>フォトアルバムまたはプレイリストを保存します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>アルバムまたはプレイリストから写真やファイルを削除します</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>メディアを追加</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>フォトアルバムまたはプレイリストにファイルを追加します</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>写真を表示</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>説明を編集</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>アルバムに移動...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>アルバムにコピー...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>選んだ画像を別のフォトアルバムに移動します</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>選んだ画像を別のフォトアルバムにも入れます</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>名前順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>場所順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>追加日順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>ファイルの種類順に並べ替え</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>現在のメディアの整理情報を保存します</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>%1のコメントをここに入力</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>コメントをここに入力</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>%1を再生できません: ファイルがありません。</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>アルバムに追加</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>保存する前にフォトアルバムの名前と説明を入力してください。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>この名前は既に使われています。</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>このフォトアルバム（%1）を削除しますか？</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>この写真（%1）をフォトアルバム%2から削除しますか？</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>お気に入りのすべての記録を削除しますか？</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>ビデオのプレイリスト、音楽のプレイリスト、またはフォトアルバムを選んでください。</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>ビデオはビデオのプレイリストに、音楽は音楽のプレイリストに、写真はフォトアルバムにのみ追加できます。

%1は追加されませんでした。</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1は追加されませんでした: そのようなファイルはありません（%2）。</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>先にフォトアルバムの画像を選んでください</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>%1をコピーできる別のフォトアルバムがありません</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>%1を移動できる別のフォトアルバムがありません</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>アルバムにコピー</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>アルバムに移動</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>%1を%2から次のアルバムにコピーします:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>%1を%2から次のアルバムに移動します:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1を%2にコピーしました</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1を%2に移動しました</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n枚の画像を%1にコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n枚の画像を%1に移動しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1は既に%2にあるため、重複して追加していません</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n枚の画像は既に%1にあるため、重複して追加していません</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1は%2に入れられる種類ではないため、元の場所に残しました</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n個のファイルは%1に入れられる種類ではないため、元の場所に残しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1は既に%2にあります</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - 削除候補</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - 最低優先度</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - 低優先度</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - 保存</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - 中優先度</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - 平均以上</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - 価値あり</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - 非常に価値あり</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - 重要</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - 非常に重要</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>アルバムの表がいっぱいです: %1に保存できるのは最大%2 MBで、この変更でそれを超えてしまいます。何も追加、変更しておらず、保存済みの内容はすべて残っています。不要になったアルバムや項目を削除して空きを作ってください。</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>アルバムの表</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>ウィンドウに収まらないツールバーのボタンを表示します</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>使い方: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style には classic か modern を指定します</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page には0より大きい数値が必要です</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: 不明なオプション %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: %1 に画像がありません</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>画像%1枚、アルバム内の%2: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>画像%1枚、サムネイル%2枚、%3ページ（1ページ%4 x %5）: %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>使い方: orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>使い方: orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: 不明なオプション %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: %1 にアルバムがありません</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: %2 を読み込めません: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>ファイルではないため追加しません: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>既に %1 にあります: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1を%2に追加しました</translation>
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
    FOLDERの画像のHTMLアルバム: OUTDIR/index.htmと続きのページ、サムネイルは
    OUTDIR/QLRZ_ThumbNailsに作成。1ページの画像は最大N枚（既定は30）。--webを付けると
    画像をこのコンピューター上の場所ではなく名前でリンク。--style modern: どの画面にも合う
    グリッドと全画面ビューアーを備えた1ページのOUTDIR/index.htm。サムネイル、
    画面サイズのコピー（--webでは画像も）はOUTDIR/index_albumに作成
  album list [--root DIR] [ALBUM]
    ルートフォルダーDIR（既定は現在のフォルダー）のフォトアルバム、またはアルバムの
    画像を1行に1つずつ表示
  album add [--root DIR] ALBUM FILE...
    ファイルをフォトアルバムALBUMに追加（なければ作成）。そのルートフォルダーで
    実行中のOrvaneにはすぐに表示されます</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target にはファイルが必要です</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat には1～100000の回数が必要です</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: 不明なオプション %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>使い方: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: 不明なフィルター &apos;%1&apos;（&apos;orvane-tool filter list&apos; を参照）</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: 画像 &apos;%1&apos; を読み込めません</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 にはパラメーター &apos;%2&apos; がありません</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: %2 のパラメーター %3 の値 &apos;%1&apos; が正しくありません</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: フィルターが画像を返しませんでした</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: &apos;%1&apos; を書き込めません: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>使い方: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: 数値、点は &quot;x,y&quot;、色は &quot;#AARRGGBB&quot;、画像はファイル
  --repeat N: フィルターをN回実行し、その実行時間だけを表示します
              （画像の読み書きは含みません）: filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   フィルターの一覧（JSON）
  と実行。--repeat はフィルター単体のN回の実行時間を計測</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>サイズ: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>デコード: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>、アルファあり</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>デコード: 不可（%1）</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>ファイル名に拡張子がありません</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>拡張子 %1 で書き出せるコーデックがありません</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2。%3 には読み込めた部分が入っています</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: 品質は1～100の数値です</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>読み込み: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>書き出し: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>既定の品質: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>使い方: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        画像の形式とサイズ
  image convert [--quality Q] IN OUT
                         INをOUTの拡張子の形式で書き出します（QはWebP、AVIF、HEIC、
                         JPEG XLでの1～100。それ以外は各形式の既定値）
  image formats          読み込み、書き出しできる拡張子
                         終了ステータス3: 画像が破損していて一部しか読み込めませんでした</translation>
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
        <translation>使い方: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     フォルダー（メモリーカード、スマートフォン）、usb:（最初に見つかったカメラ）、
             または usb:001,004 や disk:FOLDER のようなlibgphoto2のポート
  --folders  DIRの下のフォルダー。既定は {yyyy}/{yyyy-MM-dd}
  --names    ファイル名。既定は {name}。フィールド {date} {time} {name} {camera} {folder}
             と、{yyyy} {MM} {dd} {HH} {mm} {ss} などの日付の部分
  --all      取り込み済みのファイルも対象にします
  --delete-after  コピーを検証できたファイルをデバイスから削除します
  --list     ファイルを新しい順に一覧表示するだけです（* は取り込み済み）</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%2 に%1個のファイル、うち新規%3個</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>不明な引数 %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>--from がありません</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>--to がありません</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>テンプレート &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation>（ペア）</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1/%2ファイル、%3/%4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>、残り%1秒</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>削除していません: %1</translation>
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
        <translation>使い方: orvane-tool library index [--root DIR] FOLDER...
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
        <translation>%1個のファイル: 追加%2、更新%3、変更なし%4、移動%5、削除%6、読み込み不可%7</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>...ほか%1個</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>検索中: %1個のファイル</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>読み込み中: %1/%2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating には%1～5を指定します</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>不明なカラーラベル &quot;%1&quot;（%2、none）</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 には 2023-05-01、2023-05、2023 のような日付を指定します。&quot;%2&quot; は使えません</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar には0（同一）～%1（類似）の距離を指定します。&quot;%2&quot; は使えません</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 は search のオプションです</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 は set のオプションです</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 は duplicates のオプションです</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 は search と set のオプションです</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>フォルダーではありません: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags は引数を取りません</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set にはファイルが必要です</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set には設定するマークが必要です</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>ファイルではありません: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>サイドカーに保存: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>書き込んでいません: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>比較中: %1/%2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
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
    フォルダーをルートフォルダーDIR（既定は現在のフォルダー）の写真カタログに登録し、
    新しい画像やビデオ、変更された画像やビデオを読み込みます。合計を表示します
  library rescan [--root DIR] | library rebuild [--root DIR]
    登録済みのフォルダーを読み直します。rebuild は先にカタログを破棄します（マークは
    ファイルに保存されています）
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    条件に合うカタログ内のファイルを1行に1つずつ表示します。各語は名前、キャプション、
    キーワード、カメラ、アルバム名の語の先頭に一致します。--rating N: 星N個以上
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    マークをファイルのXMPに書き込みます（保存できないファイルはサイドカー FILE.xmp に）
  library tags [--root DIR]
    タグと、それぞれのタグが付いた画像の数
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    フォルダーの画像の中のコピーのグループ（先に登録して読み込みます。指定がなければ
    登録済みのすべてのフォルダー）: 1行に1つのパス、残す候補が先頭、グループの間は
    空行。--similar なしではバイト単位で同一のファイルのみ（全体を比較）。--similar N
    では、フィンガープリントの64ビット中の違いがNビット以下の画像もまとめます（0～20。
    4: サイズや形式の違う同じ画像、10: 再圧縮、少しのトリミング、明るさの調整も含む、
    16: 類似）</translation>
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
                      SMTPサーバーからメッセージを送信します（465: 最初からTLS、
                      その他のポート: サーバーが対応していればSTARTTLS）
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      POP3メールボックスの最新のメッセージ: 番号、日付、差出人、
                      件名（995: 最初からTLS、その他のポート: 対応していればSTLS）
                      パスワードは標準入力の1行目から読み込みます。
                      --ca FILE はシステムのCAに加えてそのCAを信頼します。--tls-port N
                      は465や995の代わりにポートNをTLSのポートとして扱います。
                      TLSに対応していないサーバーには、--allow-plain-login を
                      指定しない限りパスワードを送りません。</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 には数値が必要です。&apos;%2&apos; は使えません</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>--server と --port（1～65535）が必要です</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout は正の数、--last は負でない数にしてください</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>%1 から証明書を読み込めませんでした。</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: --from と --to が必要です</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>%1バイトを%2人の受信者に送信しました %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>TLS経由</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>TLSなし</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>、ログイン %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: --user が必要です</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1件のメッセージ%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation>（TLS）</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation>（TLSなし）</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>使い方: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>使い方: orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>長さ: %1秒</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>ビットレート: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>ストリーム %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>（デコーダーなし）</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2チャンネル</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds には秒数が必要です</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: 不明なオプション %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: 予期しない引数 %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>使い方: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed は half、double、normal のいずれかです</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>%1（%2秒）を%3の速度で再生中</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>位置 %1秒</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>位置 %1秒、表示した画像%2枚、破棄%3枚、音声と映像の最大のずれ%4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>、音声の出力先 %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: 取得する画像がありません</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: %1 を書き込めません</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>%1x%2の画像を %3 に書き込みました</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>使い方: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: 不明なサブコマンド %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>使い方: orvane-tool COMMAND [ARGUMENTS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    このヘルプ</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: ビデオ、サウンド、メール、スライドショーのコマンドは %1 にありますが、見つかりません（%2 を検索しました）</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: %1 を起動できません: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: %1 を起動できません</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: 不明なコマンド &apos;%1&apos;（--help を参照）</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>使い方: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size には 1920x1080 のような偶数の WIDTHxHEIGHT が必要です</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps には 24、25、30、50、60 のいずれかを指定します</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality には0～100を指定します</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: ファイル名は .mp4、.webm、.mkv のいずれかで終わる必要があります</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: このFFmpegにはエンコーダー %1 がありません</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: %1 にスライドショーがありません</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: &quot;%1&quot; という名前のスライドショーはありません</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>フレーム %1/%2（%3 %）</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>、残り%1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>飛ばしました（読み込めません）: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: 中断しました。ファイルは書き込まれていません</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2フレーム、%3、%4x%5、%6 fps、切り替え効果の処理: %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            スライドショーをビデオファイルとして書き出します</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: 行%4と行%5で%2 %3が重複しています</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: フィールド%2個、行%3個</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>使い方: orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     表ファイルのフィールドと行をJSONで表示
  table check FILE    表ファイルが正常か（終了ステータス0）、そうでないか（1）</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>このフォトアルバム（%1）を選んだPCまたはデバイスに送信しますか？</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>このスライドショー（%1）を選んだPCまたはデバイスに送信しますか？</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>送られてきたこのフォトアルバムまたはスライドショー（%1）を追加しますか？</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>整理の表が開かれていません。</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>スライドショーの表が開かれていません。</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>パッケージの表%1が大きすぎます。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>ディスクにパッケージ用の空き容量が足りません（%1 MB必要）。</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>%1に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>%1を書き込めません: 同じ名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>パッケージの表が大きすぎます。</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>パッケージの表%1に必要なフィールドがありません（%2）。</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>パッケージの表%1を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>他のコンピューターに送信</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>他のコンピューターが選ばれていません。先にオプションウィンドウで選んでください。</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>パッケージを作成中です。完了してから次のパッケージを送信してください。</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>%1をパッケージ化中</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1はキャンセルされました。何も送信されていません。</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>パッケージを書き込めませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>一覧の%n個のファイルが見つからなかったため、パッケージに含まれていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>送信する前に写真を選んでください</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>写真を送信できませんでした: 相手のコンピューターが接続されていません。</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>%1に写真を送信中</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>写真の送信を準備できませんでした: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>ファイル「%1」を開けません。ファイルまたはディレクトリが存在しません。</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>パッケージを送信できませんでした: 相手のコンピューターが接続されていません。</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1を送信中</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1を送信しました。</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>%1の送信はキャンセルされました。</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>%1を送信できませんでした: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>フォトアルバムが開かれていません</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>スライドショーが開かれていません</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>フォトアルバムを追加</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>送られてきたフォトアルバムを追加できませんでした: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>スライドショーを追加</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>送られてきたスライドショーを追加できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>このサービスではブラウザーで写真を選ぶことができません。</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>時間内にGoogle Photosで写真が選ばれませんでした。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>説明なし</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>警告: ファイルが破損しているため、画像の一部しか読み込めませんでした（残りは灰色で表示）</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>ファイル「%1」を開けません。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>「%1」に書き込めません: 保存する画像がありません。</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>画像を書き込めません: ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>コーデック%1のデコーダーがありません</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>デコーダー%1を開けません: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>%1には再生するものがありません</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>メールサーバー%1は安全な接続に対応していないため（%2）、ユーザー名とパスワードを送信しませんでした。サーバーのTLSポート（POP3は995、SMTPは465）を使うか、信頼できるネットワークでのみ、アカウントの「暗号化されていないログインを許可」をオンにしてください。</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>メールサーバー%1の応答: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>メールサーバー%1がPOP3サーバーとして応答しません: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>パスワードに改行が含まれています。</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>ユーザー名に改行が含まれています。</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>メールサーバー%1がユーザー名またはパスワードを拒否しました（%2）。</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>メッセージ番号%1はありません。</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>メールサーバー%1が使用できないメッセージ数を返しました: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>メールサーバー%1が使用できないメッセージサイズを返しました: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>メールサーバー%1が1回の応答で%2バイトを超えるデータを送ってきたため、接続を閉じました。</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>メッセージ%1は%2 MBで、このプログラムが読み込む上限の%3 MBを超えているため、サーバーに残しました。</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>プリンターを開始できませんでした。プリンターが選ばれていて使用できる状態か確認するか、PDFファイルに印刷してください。</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>プリンターが新しいページを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>プリンターがエラーを報告しました。印刷が不完全な可能性があります。</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>印刷する画像がありません。</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>アルバムには印刷する画像がありません。</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>画像が見つかりません</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>スライドショーには印刷する画像や音楽がありません。</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>画像の説明</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>追加日/更新日</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>画像のパス</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>エラーが発生したため、カメラが停止しました。</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>Qtで読み込めるスタイルシートではありません</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>スタイルファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>スタイルファイル「%1」は使用されませんでした: %2。%3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvaneは組み込みの%1スタイルで表示します。</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvaneは標準の外観で表示します。</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>「%1」に書き込めません: 保存する画像がありません。</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>画像を書き込めません: ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>劣化なしで回転</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

はい: 端を切り落とし、画質を損なわずに画像を回転します。
いいえ: すべてのピクセルを残し、再エンコードして保存します。</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>この形式では書き込めません</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>予期しない文字</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>数値がないか正しくありません</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>座標が範囲外です</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>写真に追加する図形を選択します</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>図形のプレビュー</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> 内側 </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>内側の枠</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>内側の枠: 加算</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>内側の枠: 乗算</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>内側の枠の量</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> 外側 </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>外側の枠</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>外側の枠: 加算</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>外側の枠: 乗算</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>外側の枠の量</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> 色 </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>図形に塗りつぶしを追加します</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>内側</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>図形の色</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>ペン:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>写真に図形を追加</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>写真への図形の追加を有効にします</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>スライドショー「%1」の画像はどれも読み込めない（見つからないか破損している）ため、表示する画像がありません。</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>ビデオを所定の場所に置けません: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>スライドショー「%1」には画像がありません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー%1は存在しません。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1はフォルダーです。</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>ビデオを書き込めませんでした。</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>OpenGLコンテキストを作成できませんでした</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>オフスクリーンサーフェスを作成できませんでした</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>OpenGLコンテキストを使用できません</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>オフスクリーンのOpenGLはアプリケーションのスレッドで作成されます</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>グラフィカルなアプリケーションではありません</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>画像 %1、音声なし</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>画像 %1、音声 %2、同時に終了</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>画像 %1、音声 %2、画像が%3秒短い</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>画像 %1、音声 %2、画像が%3秒長い</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>ゆっくりズームイン</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>ショーの長さ</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>音楽に合わせる</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>音楽と同時にショーが終わるよう、画像の表示時間を設定します</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>ビデオの書き出し...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>スライドショーをビデオファイル（MP4、WebM、MKV）として保存します</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ken Burns効果</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>選んだ画像の表示中の動き</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>画像のKen Burns効果</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>選んだ画像の表示中に、表示範囲がどう動くかを指定します</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>すべての画像に適用</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>ショーのすべての画像にこの動きを設定します（ランダム: 画像ごとに異なる動き）</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>ショーの長さ: スライドショーを選んでください</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>ショーの長さ: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>スライドショー「%1」には音楽に合わせる画像がありません。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>スライドショー「%1」には読み込める音楽がありません。先に「開く」ボタンでサウンドファイルを追加してください。</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>「%1」の音楽の長さは%2ですが、%3枚の画像には少なくとも%4が必要です（画像1枚に設定できる最短時間の3秒ずつと、切り替え効果の%5秒）。%6表示時間は変更していません。</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>この音楽に収まる画像は最大%1枚です。画像を減らすか音楽を追加してください。</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>音楽が短すぎて画像1枚分にもなりません。音楽を追加してください。</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>音楽（%1）と同時に終わるには、「%3」の%2枚の画像をそれぞれ%4秒表示することになり、時間の一覧にある最長の30秒を超えます。それでもこの時間を設定しますか？</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>一部の画像の表示時間を設定できませんでした。</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>ビデオの書き出し</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>先に書き出すスライドショーを選んでください。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>スライドショー「%1」には書き出す画像がありません。</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>スライドショー「%1」の画像はどれも読み込めない（見つからないか破損している）ため、表示する画像がありません。開ける画像を追加してから書き出してください。</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>一部の画像に動きを設定できませんでした。</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>このフォトアルバムの画像を新しいスライドショーに追加します:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>このフォトアルバムの画像を「%1」に追加します:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>アルバムを使用</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>アルバム「%1」には追加する画像がありません%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>アルバム「%1」の画像1枚をスライドショー「%2」に追加しました%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>アルバム「%1」の画像%n枚をスライドショー「%2」に追加しました%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>スライドショーとその画像や音楽です。画像をダブルクリックすると編集できます</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>新しいスライドショー</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>ショーからファイルを削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>名前順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>場所順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>追加日順に並べ替え</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>ファイルの種類順に並べ替え</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>現在のスライドショーの情報を保存します</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>既存のショー</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>新しいスライドショー</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>新しいスライドショーの説明</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>新しいショー</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>すべての画像ファイル</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>スライドショーで表示できるのは画像（JPG、PNG、GIF、TIF、BMPなど）、再生できるのは音楽（WAV、MP3、WMA、MID、RMI）です。このファイルはどちらでもありません</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>画像として読み込めません（%1）</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>スライドショーに追加</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>画像や音楽を追加する前に、「新しいスライドショーを作成:」に新しいスライドショーの名前を入力してください。</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>「スライドショーを選択:」でスライドショーを選ぶか、「新しいショー」をクリックして作成してから、画像や音楽を追加してください。</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>このファイルはスライドショー「%1」に追加されませんでした:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>これらのファイルはスライドショー「%1」に追加されませんでした:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>保存する前にスライドショーの名前と説明を入力してください。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>このスライドショーを削除しますか？&#x3000;- %1</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>この写真または音楽（%1）をスライドショー%2から削除しますか？</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>%1をスライドショー「%2」から削除しますか？</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>スライドショー「%1」のすべての画像を削除しますか？&#x3000;新しいスライドショーを作成中の場合は、削除する前に新しい名前で保存してください。</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>ショーを実行</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>実行するスライドショーを選んでください。「スライドショーを選択:」で選ぶか、スライドショーの一覧でクリックしてから、「ショーを実行」をクリックします。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>スライドショー「%1」にはまだ画像がありません。「開く」ボタンで画像を追加してから、「ショーを実行」をクリックしてください。</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>スライドショーの設定</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>スライドショーを選択:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>スライドショーを選択</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>スライドショーを選ぶか、新しいスライドショーの名前を入力します</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>新しいスライドショーを作成:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>新しいスライドショーを作成</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>新しいスライドショーの名前を入力します</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>スライドショーの説明:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>スライドショーの説明</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>スライドショーの説明を入力します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>新しいスライドショーを保存します</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>スライドショーを再生します</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>すべてのスライドショーを表示し、音楽を停止します</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>アルバムを使用...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>フォトアルバムの画像をこのスライドショーに追加します</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>画像の表示時間（秒）を選択:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>画像の表示時間（秒）</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>写真を表示する時間を選択します</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>切り替え効果を選択:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>切り替え効果</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>写真と写真の間の切り替え効果を選択します</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>スライドショーウィンドウのサイズを選択</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>画面の25%</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>画面の50%</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>画面の75%</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>画面の100%</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2Dまたは3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>写真を表示するオブジェクトを選択します</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>背景色を設定</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>背景または枠の色を設定します</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>内側の枠</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>外側の枠</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>背景、内側の枠、外側の枠のいずれかを選び、色とサイズを設定します。</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>内側の枠のサイズ</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>枠のサイズを選択します</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>外側の枠のサイズ</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>写真を引き伸ばす</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>画像をウィンドウに合わせて引き伸ばします</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>選んだ画像のプレビュー</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>スライドの表に%1を保存できません。</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>Ken Burnsのフィールド</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>正確な表示時間</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>スマートアルバム</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>保存した検索です。ダブルクリックすると、現在一致する画像を一覧表示します</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>保存した検索</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>スマートアルバム %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>スマートアルバム %1: %n枚の画像</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>スマートアルバムの名前の変更</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>スマートアルバムの新しい名前:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>スマートアルバムの削除</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>スマートアルバム「%1」を削除しますか？&#x3000;画像はそのままの場所に残ります。</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>画像ライブラリを開いているところです。しばらくしてからスマートアルバム %1 をもう一度開いてください。</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>スマートアルバム %1 を検索できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1はスマートアルバムの一覧ではありません</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>スマートアルバムには名前が必要です</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>スマートアルバム「%1」はありません</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>スマートアルバム「%1」は既にあります</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>スマートアルバムのファイルが開かれていません</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1を読み込めず、別の場所に移すこともできません</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>メールサーバー%1がSMTPサーバーとして応答しません: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>メールサーバー%1の応答の行数が多すぎます。</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>メールサーバー%1が%2を拒否しました: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>接続のあいさつ</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1に改行が含まれています。</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>メールサーバー%1がユーザー名またはパスワードを拒否しました（%2）。</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>メールサーバー%1は、このプログラムが対応しているログイン方式を提供していません（提供しているのは%2）。</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>送信者のアドレス</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>受信者のアドレス</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>メッセージに受信者がありません。宛先にアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>メールサーバー%1は現在メールを受け付けていません: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>安全な接続</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>メールサーバー%1が受け付けるメッセージは%2 KBまでですが、このメッセージは%3 KBです。</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>送信者%1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>受信者%1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>メールサーバー%1がメッセージを拒否しました: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>拡張子%1で書き出せるコーデックがありません</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>画像をエンコードできません: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>書き込む画像がありません</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>前の手順が保存されていません</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>変更された領域が前の手順と一致しません</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>スナップショットを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>カメラ撮影ウィンドウ</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>カメラのツール</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>カメラを開始</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>カメラを開始または停止します</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>スナップショットを撮影します</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>解像度を選択</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>前面または背面カメラ</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> 前面または背面カメラ </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>前面</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>前面カメラを使用します</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>背面</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>背面カメラを使用します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>選んだスナップショットを画像ファイルとして保存します</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>すべてのスナップショットをフォルダーに保存します</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>ここで選んだ写真を編集します</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>カメラウィンドウのヘルプ</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>ライブ映像とスナップショット</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>ライブ映像</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>カメラのライブ映像</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>カメラに映っているもの</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>撮影した画像です。保存するものを選んでください</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>スナップショットを保存中</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>書き込んだ画像</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>サムネイルの写真をフォルダーに保存</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>任意の名前</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>カメラを停止</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>スナップショット %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>撮影する映像がありません。先にカメラを開始してください。</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1を撮影しました。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>保存するスナップショットがありません。撮影できるカメラが見つかりませんでした。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>スナップショットはまだありません。撮影できるカメラが見つかりませんでした。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>保存するスナップショットがありません。「カメラを開始」をクリックし、「サムネイル」をクリックして撮影してください。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>スナップショットはまだありません。「カメラを開始」をクリックし、「サムネイル」をクリックして撮影してください。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>保存するスナップショットがありません。「サムネイル」をクリックして撮影してください。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>スナップショットはまだありません。「サムネイル」をクリックして撮影してください。</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>一覧からスナップショットを選び、「保存」をクリックしてください。</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>サムネイルの写真をフォルダーに保存</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>サムネイルのすべての写真を選んだフォルダーに保存</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>カメラ撮影ウィンドウのスナップショット1枚が保存されていません。フォルダーに保存しますか？</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>カメラ撮影ウィンドウのスナップショット%1枚が保存されていません。フォルダーに保存しますか？</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>保存していないスナップショットを選んだフォルダーに保存</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1を保存しました。</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1枚の画像を%2に保存しました</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>%2枚中%1枚の画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>次の画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>その後「選択」でカメラの画像をエディターに読み込みます。</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>メールの設定</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>メールアカウントです。アカウントごとに、メールを受信するサーバーと送信するサーバーがあります</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>メールサーバーの設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>メールアカウントを追加 </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>メールアカウントを編集 </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>メールアカウントを保存 </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>メールアカウントを削除 </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>次のメールアカウント </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>前のメールアカウント </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>メールを受信するアドレスを選択します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>メールの設定ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>メールの設定のヘルプ</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>パスワードの保存場所</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>システムのキーリングが動作していて、オプションウィンドウでキーリングに保存する設定になっている場合、パスワードはキーリングに保存されます</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>標準ログイン</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>POP3の設定</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>メールアドレス:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>メールアドレスを入力します</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>ユーザーアカウントにメールアドレスを追加します</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>メールアカウント名:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>メールアカウントの名前を入力します</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>受信メールサーバー (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>メールアカウントのPOP（受信）サーバーのアドレスを入力します。「一覧」をクリックすると、プロバイダーの一覧から選べます</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>「一覧」をクリックすると、プロバイダーの一覧から選べます</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>メールの受信に使うポート</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>POPポート</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>通常はこれを使用します</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>SSL接続を使用</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>安全な接続を提供しないPOP3サーバーやSMTPサーバーにも、ユーザー名とパスワードを送信します（ネットワーク上の誰でも読み取れます）。オフ: そのようなログインは拒否されます</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>暗号化されていないログインを許可</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>ユーザーアカウント:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>名前またはメールアドレス（プロバイダーのユーザーIDと一致する必要があります）</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>パスワードを入力します。パスワードだけを変更する場合は「編集」ボタンをクリックしてください</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>POPのパスワード</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>パスワードを表示または非表示にします</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>POPのパスワードを表示</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>メールサーバーの一覧</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>SMTPの設定</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>送信メールサーバー (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>メールアカウントのSMTP（送信）サーバーのアドレスを入力します。「一覧」をクリックすると、プロバイダーの一覧から選べます</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>メールの送信に使うポート</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTPポート</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>通常は標準ログインを使用します</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>プロバイダーのメールアドレスまたはユーザーIDと一致するメールアドレスまたはユーザーID</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>SMTPアカウント</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>パスワードを入力します</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTPのパスワード</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>SMTPのパスワードを表示</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>メールアカウントを%1に保存できません: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>メールアカウントのファイル%1を読み込めませんでした（%2）。アカウントは空の状態で開始し、このファイルには上書きしません。</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>メールアカウントのファイル%1を読み込めませんでした（%2）。ファイルは%3として残し、アカウントは空の状態で開始します。</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>システムのキーリングを使用できません。</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>オプションで、メールのパスワードをシステムのキーリングに保存しない設定になっています。</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>パスワードは暗号化されず、難読化されただけの状態で、本人だけが読めるファイル%1に保存されます。</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>次の文字を含むパスワードは保存できません: %1（システムのキーリングがない場合、空白、`、\、ASCII以外の文字は保存できません）。</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>このメールアカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>メールアカウント「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>メールアカウントの名前を入力してください。</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>メールアカウントのPOP3サーバーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>メールアカウントのユーザーアカウント名（通常はメールアドレス）を入力してください。</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>POPユーザーアカウントのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>メールアカウントのメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>メールアカウントのSMTPサーバーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>メールアカウントのユーザーアカウントを入力してください。</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>メールアカウントのパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>Webページ</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>種類の示されていないデータ</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>インターネット経由で写真やマルチメディアファイルを取得</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>インターネットのツール</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>表示または編集する写真を選択します</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webアドレス</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>オンラインの写真の一覧です。選ぶか、正しいURLを入力してEnterキーを押してください</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>表示の背景色</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>ディムグレー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>ダークグリーン</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>インターネット上の写真の表示のヘルプ</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>保存したアドレス</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>アドレスをクリックすると表示します。Deleteキーで一覧から削除します</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>ダウンロードした画像</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>回転する立方体に表示したダウンロード画像</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>ダウンロードを中止します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>アドレスの一覧を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>ダウンロードしたデータを「%1」に保存できません。</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>%1の画像をダウンロードできませんでした。%2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>アドレス%1から画像を取得できませんでした: サーバーが送ってきたのは%2です。</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>アドレス%1から画像を取得できませんでした: サーバーが送ってきたのは%2です（%3）。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1をダウンロード中</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>ダウンロードをキャンセルしました: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>グループの管理</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>整理の記録を分類するグループ</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>グループのツール</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>新しいグループを追加します</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>グループの情報を編集します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>グループの情報を保存します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>グループの情報を削除します</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>すべてのグループの名前、説明、作成日です。セルをダブルクリックすると編集できます</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>グループの名前を入力します</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>グループの説明を入力します</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>グループが作成された日時（年、月、日、時刻）</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>グループファイル「%1」を読み込めず（%2）、別の場所に移すこともできません。Orvaneは当面既定のグループを使い、ファイルは変更しません。</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>グループファイル「%1」を読み込めません（%2）。ファイルは「%3」として残し、Orvaneは既定のグループで新しいグループの表を開始します。</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>グループを開けません: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>グループを「%1」に保存できません: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>グループ「%1」のアルバムとリストを「%2」に移せませんでした: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>このグループは整理タブで使用されているため、削除できません。</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>グループ「%1」を削除しますか？</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvaneヘルプ</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>ヘルプのツール</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>前のヘルプ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>次のヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>ダブルクリックすると文字が大きくなります</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>ヘルプのトピックを選択してください</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>ヘルプ: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>目次を閉じる</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>クラウド / メール</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 for Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 for Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>状態: 現在のフォルダー、画像、アルバム、スライドショー</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>設定ファイル「%1」を読み込めませんでした: %2。Orvaneは既定の設定を使用します。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>オプションを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>表示する画像、またはお気に入りやスライドショーに追加する画像を開く</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>このタブで使う写真またはマルチメディアファイルを開きます</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>前の写真を表示します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>次の写真を表示します</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>最後の編集を元に戻します</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>現在の写真をお気に入りに保存します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>編集内容を写真に保存します</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>写真を印刷します</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Orvaneのオプションを設定します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>写真、整理タブの写真、またはスライドショーの写真を削除します</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>LAN上の他のユーザーに写真を送信します</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>写真の整理やお気に入り用のグループを作成します</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>写真をメールで送信します</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>インターネット上の写真を読み込みます</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>デバイスのカメラで写真を撮影します</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>アルバムをGoogle Photosにアップロードします</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>写真をFacebookにアップロードします</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>写真をFlickrにアップロードします</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Orvaneのヘルプ</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>カメラ、スマートフォン、カードから取り込み...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>カメラ、スマートフォン、メモリーカードから写真を取り込みます</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>使用中のタブのメニュー</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>画像を開いています</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>画像を読み込み中</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>タブ</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>画像、お気に入り、スライドショーの項目を印刷</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>印刷する内容</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>印刷するページ</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>印刷可能なページ全体です。ページ上の画像が印刷される位置を示します</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>用紙上の画像</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>用紙上の写真の位置</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>横方向のサイズまたは位置</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>用紙上の写真のサイズまたは位置を選んで、移動または拡大します</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>縦方向のサイズまたは位置</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>調整対象</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> 調整対象 </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>スライダーで画像のサイズを変更します</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>スライダーで用紙上の画像を移動します</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>画像のタイトルを入力</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>画像の上に印刷されます</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>画像の説明を入力</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>画像の下に印刷されます</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>画像のタイトルを入力:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>画像の説明を入力:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>画像を一覧表示するフォトアルバム</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>フォトアルバムを選択:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>「OK」をクリックすると、お気に入りの画像の一覧を印刷します</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>スライドショーの項目</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>画像と音楽を一覧表示するスライドショー</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>一覧を印刷するスライドショーを選択:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>「OK」をクリックすると、スライドショーの画像と音楽の一覧を印刷します</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>上の欄をダブルクリックして、印刷するスライドショーを選びます。</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>印刷の進み具合</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>写真を印刷します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>写真の印刷ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>写真の印刷のヘルプ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>印刷されるとおりにページを表示します</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>印刷する画像がありません。先にエディターで画像を開いてください。</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1の画像</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>%1の説明</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>印刷プレビュー - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>%1/%2を印刷中...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>印刷する画像がありません。</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>印刷するフォトアルバムがありません。先に「整理」タブでアルバムを作成してください。</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>アルバム「%1」には印刷する画像がありません。</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>印刷するスライドショーがありません。先に「スライドショー」タブでスライドショーを作成してください。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>スライドショー「%1」には印刷する画像や音楽がありません。</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>印刷を中止します</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>印刷はキャンセルされました。</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>1ページを%1に印刷しました。</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>%1ページを%2に印刷しました。</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1ページを印刷しました。</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1ページを印刷しました。</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>次の画像は読み込めなかったため、空の枠として印刷しました:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>次回の起動時にヒントを表示しない</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>3Dスライドショー</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>3Dスライドショー %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>球</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>円錐</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>円柱</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>回転する%1の上でスライドショーを再生します。Escキーでいつでも終了できます。最後の画像を表示した後は、どのキーを押しても終了します。</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>3Dスライドショーの画像</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>回転する%1の上に表示されるショーの画像</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>切り替えの進み具合</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>スライドショー - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>スライドショー %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>スライドショーを再生します。Escキーでいつでも終了できます。最後の画像を表示した後は、どのキーを押すかクリックすると終了します。</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>スライドショーの画像</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>表示中の画像です。ダブルクリックすると、元のサイズとウィンドウ全体に引き伸ばした表示が切り替わります</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>切り替えの進み具合</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>スライドショーを終了します</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>お気に入りまたはスライドショーを選択</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>フォトアルバムを選び、「選択」を押します</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>整理タブのフォトアルバムです（1行に3つ）。ダブルクリックで選択します</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>お気に入りのファイル名を入力:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>お気に入りのファイル名を入力します</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>選んだアルバムを現在のフォトアルバムにします</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>選ばずに閉じます</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>お気に入りのファイルを選択します</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Orvaneのオプション</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>オプションのページ</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>設定ファイル「%1」を読み込めません（%2）。Orvaneは既定の設定を使い、オプションを確定するまでファイルはそのままにします。</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>設定を保存できません: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>選んだ言語は次回の起動から使われます。</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>起動時のサムネイルフォルダーを選択</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>携帯端末からの写真転送用フォルダーを選択</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>アルバム転送用にFavorites.cdsを公開フォルダーに保存</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>コピーするフォトアルバムはまだありません: 「%1」が存在しません。</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>フォトアルバムをコピーできません: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>他のコンピューターを検索できません: このOrvaneではコンピューター間の転送を使用できません。</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>ローカルネットワーク上の他のコンピューターにあなたのユーザー名が表示され、写真やファイルが送られてくることがあります。ローカルネットワーク上のコンピューターを検索しますか？</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>受信ファイル用のフォルダー「%1」は存在せず、作成もできません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>ファイル%1は既に存在します。ファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>バックアップの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>ファイルをコピー中</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> ファイルはコピーされませんでした。</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>バックアップは中止されました: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> ファイルをコピーしました。</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>次の表は読み込めないため、コピーしませんでした:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>復元元のフォルダーにあるバックアップを選択</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>CDSファイル</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> 何も復元されませんでした。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>何も復元されず、表は変更されていません。次のバックアップを読み込めません:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>次のバックアップは復元されませんでした:
%1
その表を作成するウィンドウを一度開いてから（EMailCfg.cdsの場合はメールの設定）、もう一度復元してください。</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> %1にバックアップが見つかりません。</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> 一部のファイルを復元しました。</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>復元は中止されました: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> ファイルを復元しました。</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1を選択</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>ダイアログで%1を選択します</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>ウィンドウのスタイルを選択します</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>起動時のサムネイルフォルダー:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>起動時にサムネイルで表示するフォルダーです。ダブルクリックで選択します</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>サムネイルフォルダー</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>起動時のスライドショー:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>起動時に選ばれているスライドショー</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>起動時のフォトアルバム:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>起動時に選ばれているフォトアルバム</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>受信した写真の保存先フォルダー:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>他のコンピューターから受信した写真やファイルのフォルダーです。ダブルクリックで選択します</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>受信ファイル用フォルダー</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>転送されたファイルを上の場所に自動的に保存</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>他のコンピューター</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>ネットワーク上で見つかった、Orvaneを実行中の他のコンピューター</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Orvaneを実行中の他のコンピューターを再検索します</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>他のコンピューター:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>他のユーザーに表示されるユーザー名を入力</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>アルバムリストのカウンター</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>ビデオリストのカウンター</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>音楽リストのカウンター</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>アルバム / ビデオ / 音楽リストのカウンター</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>お気に入りを共有用フォルダーにコピー:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>ダブルクリックすると、フォトアルバムのコピーを共有フォルダーに保存します</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>お気に入りのコピー用フォルダー</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>起動時にクイックスタートを表示しない</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>印刷のフォントサイズを選択:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>JPGの保存品質を選択:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>Orvaneのウィンドウの言語（次回の起動から）</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>フォルダーの欄をダブルクリックすると、選択用のダイアログが開きます。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>送信元メールアドレス:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>宛先メールアドレス %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>宛先メールアドレス:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>宛先メールアドレスに上のアドレスを自動的に入力</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>受信時に読み込むメールの数を選択</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>横の罫線を使用</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>縦の罫線を使用</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>すべてのファイルをバックアップまたは復元</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> すべてのファイルをバックアップまたは復元 </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Orvaneのすべてのファイルをバックアップ</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Orvaneのすべての表を選んだフォルダーにコピーします</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Orvaneのすべてのファイルを復元</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Orvaneの表を、選んだフォルダーにあるコピーで置き換えます</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>バックアップか復元を選び、「OK」を押してコピーのあるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> ローカルネットワーク </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>ローカルネットワーク上のコンピューターを検索</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>オフ: このコンピューター上の他のOrvaneだけを検索します</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>新しいコンピューターごとにコードを確認</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>ローカルネットワーク上のコンピューターとの転送は、両方のコンピューターで同じコードを確認した後に始まります</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>クラウドのアプリケーションキー</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> クラウドのアプリケーションキー </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>%1のキー:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>%1から受け取ったアプリケーションキー（クライアントID）</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>%1のシークレット:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>%1から受け取ったアプリケーションシークレット</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>メールのパスワード</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> メールのパスワード </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>メールのパスワードをシステムのキーリングに保存</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>デスクトップでキーリングが動作している場合、パスワードはEMailCfg.cdsではなくキーリングに保存されます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>このタブのオプションを保存するか、バックアップ/復元を実行します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>オプションウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>オプションのヘルプ</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>ライブラリのフォルダー</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>ライブラリで管理する画像のフォルダーです。星、ラベル、タグが表示され、検索できます</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>ライブラリのフォルダー:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>ライブラリにフォルダーを追加します（画像はすぐに読み込まれます）</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>選んだフォルダーをライブラリから外します（画像とそのマークはそのまま残ります）</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>マークとタグは画像ファイルに保存されるため、ライブラリはいつでも読み直せます。</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>ライブラリに追加するフォルダーを選択</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>フォルダー%1が見つかりません。</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>%1をライブラリから外しますか？

画像はマークやタグと共に、そのままの場所に残ります。</translation>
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
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>転送の進行状況（パーセント）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>転送をキャンセル</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>%1を停止中</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>%1を停止します</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>停止中: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>他のコンピューターやデバイスから送られた写真</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>他のコンピューターとペアリング</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>このファイル名に対応する画像形式がありません</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>受信した写真のツール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>選んだ写真をフォルダーに保存します</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>すべての写真をフォルダーに保存します</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>ここで選んだ写真を編集します</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>他のコンピューターから送られた写真のヘルプ</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>写真をサムネイルに追加します</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>受信した写真</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>一覧で選んだ写真</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>受信した写真</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>受信した写真（新しいものが最後）</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>コンピューター間の転送は使用できません: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>%1を受信中</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1はキャンセルされました。</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>%1の受信は相手のコンピューターによってキャンセルされました。</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>別のコンピューターがこのコンピューターと写真を交換しようとしています。

相手のコンピューターにコード%1が表示されていますか？

両方のコンピューターに同じコードが表示されている場合だけ「はい」と答えてください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>両方のコンピューターに同じコードが表示されています</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>コードが異なるか、この操作を要求していません</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>コードが確認される前に相手のコンピューターがペアリングを中止しました。ペアリングは行われていません。</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>コンピューター間の転送</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>受信したパッケージを%1として保存できませんでした。</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>受信した写真を追加中</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1はキャンセルされました。何も追加されていません。</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>送られてきた写真を追加できませんでした: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>送られてきた写真を追加しました。</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>サムネイルの写真をフォルダーに保存</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>写真を%1として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1を保存しました。</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>サムネイルのすべての写真を選んだフォルダーに保存</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>任意の名前</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>次の写真を保存できませんでした:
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
        <translation>ファイルを別の場所に移せなかったため、そのまま残しています。今行った変更は保存されません。</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>ファイルは「%1」として残しました。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>整理用のファイル「%1」を読み込めませんでした（%2）。%3新しい空の整理データで開始しました。</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>次のスライドショーのファイルを読み込めませんでした: %1。%2新しい空の表で開始しました。</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>ファイルはそのまま残し、上書きしません。</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>ファイルは%1として残しました。</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>ファイルを別の場所に移せなかったため、そのまま残しています。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>メールアカウントのファイル「%1」を読み込めませんでした（%2）。%3アカウントは空の状態で開始します。</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>メールアカウントを読み込めません: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>画像ライブラリを開けません: %1。マークとタグは引き続き画像から読み込まれ、画像に書き込まれます。</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>ライブラリのフォルダーを保存できません: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>表ファイル「%1」を開けません: ファイルが存在しません</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>表ファイル「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>ファイルが大きすぎます（%1バイト。表ファイルは最大%2 MBです）</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>表ファイル「%1」を書き込めません: そこにある読み込めないファイルを別の場所に移せません</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>パケットが大きすぎます（%1バイト。表は最大%2 MBです）</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>フィールド定義に名前がありません</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>フィールド「%1」の型「%2」はサポートされていません</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>フィールド「%1」の幅「%2」が正しくありません</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>表ファイルではありません（DATAPACKET要素がありません）</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>フィールド定義がありません</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>表にフィールドがありません</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>行%1: 「%2」はフィールド「%3」の有効な値ではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>表ファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>表が大きすぎて書き込めません: 表ファイルは最大%1 MBで、そこに収まるのは%3行中%2行です</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>表ファイル「%1」は読み込んだ後に別のプログラムによって変更されました。上書きしておらず、ここで行った変更を別に保存することもできませんでした</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>表ファイル「%1」は読み込んだ後に別のプログラムによって変更されました。上書きしておらず、ここで行った変更は「%2」に保存しました</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>フィールド「%1」のテキストが長すぎます（%2文字）</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>表ファイル「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>フィールドが%2個ではなく%1個あります</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>フィールド%1が「%3」ではなく「%2」です</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>フィールドが置き換える表のものと一致しません</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: ここには置き換える%2がありません</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>新規</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>選んだタグの下にタグを作成します。サムネイルで選んだ画像にそのタグが付きます</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>選んだタグの名前を、そのタグが付いたすべての画像で変更します</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>選んだタグを、そのタグが付いたすべての画像から削除します</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>タグツリー</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>タグをクリックするとその画像を表示します。タグを別のタグにドラッグすると移動し、サムネイルにドラッグすると選んだ画像にタグを付けます。画像をタグにドロップしてもタグを付けられます</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>タグを書き込み中</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>タグの変更を書き込んだ画像</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1、%2枚</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1、%2枚</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>新しいタグの名前:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>%1の下に作る新しいタグの名前:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>タグの名前の変更</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>タグ%1の新しい名前（このタグが付いたすべての画像で変更されます）:</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>タグの削除</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>タグ%1とその下のタグを%2枚の画像から削除しますか？&#x3000;ファイル自体から削除されます。</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>写真に追加するテキストを入力します</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>写真に追加するテキストのフォントを選択します</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>フォントのサイズを設定します</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>フォントの色を選択:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>写真にテキストを追加</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>写真へのテキストの追加を有効にします</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>%1画像</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2ピクセル</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>読み込めない画像</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>破損した画像</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>ファイルが破損しているため、画像の一部しか読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>ファイルを読み込めません（%1）。</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>読み込み不可</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>星なし</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>星1つ</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>星%1つ</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>採用を解除</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>ラベルを解除</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>%1ラベル</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>マークを変更</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>画像1枚</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>画像%1枚</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>マークを元に戻しました</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>%1にマークを書き込めず、横のサイドカーファイルにも書き込めませんでした:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>…ほか%1件。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1（サイドカーファイルに保存: %2。画像には書き込めません）</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>選んだ画像: %1</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>採用</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>不採用</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>未設定にする</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>マークを元に戻す</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>最後に変更した画像のマークを変更前に戻します</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>星1つ</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>星%1つ</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>%1ラベル</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>デコードできる画像ではありません</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>表示する画像の種類を選択します</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>表示するフォトアルバムを選択します</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>表示するスライドショーを選択します</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>サムネイルを読み込み中</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>サムネイルの写真をフォルダーに保存</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1を保存しました</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>%1を保存しました。%2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>サムネイルの写真を保存</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>%1を保存しました。

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>類似画像を検索</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>選んだ画像に似ているライブラリの画像を、似ている順に表示します</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>重複を検索...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>ライブラリの画像からコピーのグループを見つけ、それぞれ1枚だけ残します</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>撮影日のタイムライン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>この期間の前後の月または年に戻ります</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>年ごとの撮影枚数: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>月ごとの撮影枚数: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>日ごとの撮影枚数: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>撮影日ごとの画像</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>日付のある画像はありません</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2枚</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%2～%3の%1年間</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%2～%3の%1か月間</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%2～%3の%1日間</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1。選択中: %2、%3枚。矢印キーで選択し、Enterキーで表示します</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>転送ポートを開けません: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>検出用のポート（%1～%2）を開けません: %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>他のコンピューター上のOrvaneは検索しません。</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>相手のコンピューターが接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>接続が閉じられました。</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>相手のコンピューターが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>相手のコンピューターとのペアリングが時間内に確認されませんでした。ペアリングは行われていません。</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>ペアリングは確認されませんでした。</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>相手のユーザーがペアリングコードを確認しませんでした。</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>別のペアリングが応答を待っています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>相手のコンピューターが誤ったパスワードで応答しました。</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>相手のコンピューターでは、このプログラムと通信できないバージョンが動作しています。</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>相手のコンピューターはこのプログラムではありません。</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>相手のコンピューターが身元を示しませんでした。</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>警告: 相手のコンピューター（%1）が、以前に信頼したものとは異なる証明書を提示しました。接続は拒否されました。そのコンピューターのプログラムを再インストールした場合は、もう一度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>他のコンピューターからの接続は受け付けていません。</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>相手のコンピューターが証明書を提示しませんでした。</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>相手のコンピューターが、このプログラムで解釈できないデータ（%1）を送信しました。接続は閉じられました。</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>相手のコンピューターが接続を拒否しました。</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>転送が停滞したため中止しました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>このプログラムが受け付けないデータが送られてきたため、拒否しました。</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>%1 MBの転送を拒否しました: このプログラムが受け付ける上限を超えています。</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>同時に行われている転送が多すぎます。</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>受信したファイルを%1に書き込めません。</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>転送を受信できません: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>不完全な転送が届いたため破棄しました: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>相手のコンピューターが転送を拒否しました: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>相手のコンピューターが転送を無視しました。</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>相手のコンピューターが転送をキャンセルしました。</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>オフスクリーンのOpenGLにはアプリケーションのスレッドが必要です</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>OpenGLコンテキストを作成できませんでした</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>オフスクリーンのOpenGLサーフェスを有効にできませんでした</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>%1のシェーダーをコンパイルできません: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>有効なOpenGLコンテキストがありません</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2は古すぎます（3.0が必要です）</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>ここではOpenGL ESで浮動小数点テクスチャに描画できません</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2は古すぎます（3.0が必要です）</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>シェーダーをコンパイルできません: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>オブジェクトのシェーダーをコンパイルできません: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>オブジェクトのシェーダーをリンクできません: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>%1を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>元に戻す手順「%1」を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>元に戻す手順「%1」は保存されていません: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>元に戻す手順「%1」を削除できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>ビデオが開かれていません</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>ビデオにサウンドストリームがありません</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>フォルダー%1を置き換えられません</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー%1を作成できません</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>ページには名前が必要です</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>%1にフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>%1にフォルダーを作成できません</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Web用のコピーを作成中 - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>%1を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>%1を追加できませんでした: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>アーカイブが開かれていません。</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>安全でない項目名: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1を読み込めません</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1を読み込めません: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1を書き込めませんでした</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1は読み込めるZIPアーカイブではありません: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1は読み込めるZIPアーカイブではありません。</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>アーカイブの項目が多すぎます（%1個。最大%2個）。</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>アーカイブにリンク（%1）が含まれています。リンクは展開しません。</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>アーカイブにフォルダー（%1）が含まれています。受け付けるのはファイルだけです。</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>アーカイブに安全でない項目名（%1）が含まれています。</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>アーカイブに暗号化された項目（%1）が含まれています。</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>項目%1が大きすぎます（%2バイト。最大%3）。</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>アーカイブの項目の合計が大きすぎます（%1バイト超）。</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>%1 KBのアーカイブが展開すると%2 MBになり、写真やメディアの圧縮率（最大%3倍）をはるかに超えるため、破損しているか有害なものとして拒否しました。</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>アーカイブから%1を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>%1に書き込めません</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>アーカイブが破損しています（%1）: %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>項目%1の中身が宣言されたサイズより大きくなっています。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1を書き込めません: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>アーカイブが破損しています（%1が宣言より短くなっています）。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー%1を作成できません</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>項目%1が%2の外に書き込まれることになります。</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>%1を書き込めません: 同じ名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>アーカイブに%1が含まれていません。</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>項目%1が大きすぎます。</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>アーカイブが破損しています（%1）。</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>バイト単位で同一のファイルのみ</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>同一: サイズや形式が異なるもの</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>コピー: 再圧縮、トリミング、明るさ調整されたものも</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>類似画像</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>星%1つ</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>キーワード%1個</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>position</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>メタデータなし</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>重複の検索</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>重複の検索</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>同一</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>画像がどの程度似ていればよいか</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>類似</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>グループを検索します</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>グループ分けの進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>グループ分けをキャンセルします</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>グループはまだありません。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>前のグループ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>次のグループ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>これを残す(&amp;K)</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>選んだ画像を残し、ほかの画像をゴミ箱に移動します</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>コピーを検索中...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>%1に似た画像を検索中...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>（表示できません）</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>残す（推奨）</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1を残す</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>日付不明</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1（相違あり）</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · %2ビットの差</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>グループ %1/%2: 画像%3枚、バイト単位で同一</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>グループ %1/%2: 画像%3枚</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>コピーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>何も移動していません: コピーのマークを%1に引き継げませんでした（%2）。</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1個のファイルをゴミ箱に移動し、%2を解放しました。</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1個のファイルをゴミ箱に移動し、%2を解放しました。</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 移動しなかったファイル: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>画像ライブラリを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1（RAW）</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1、取り込み済み</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>取り込み済み: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>カメラ、スマートフォン、カードから取り込み</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>取り込み元:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>取り込み元のカメラ、スマートフォン、フォルダー</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>カメラやスマートフォンが見つかりません</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>フォルダー...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>フォルダーから取り込み</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>メモリーカード、ディスクとしてマウントしたスマートフォン、画像のある任意のフォルダー</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>新しいもののみ</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>以前に取り込んだ画像（灰色表示）を除外します</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>デバイス上の画像</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>新しい順、日付ごとに表示します。取り込む画像にチェックを付けてください</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>取り込み先:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>取り込み先フォルダー</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>画像を保存するフォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>取り込み先フォルダーを選択します</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>フォルダーのテンプレート</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>取り込み先の下に作るフォルダー: {yyyy} {MM} {dd}、{yyyy-MM-dd}、{camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>名前のテンプレート</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>ファイル名: {name}（カメラ上の名前）、{date} {time}、{camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>最初の画像の保存先</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>取り込み後にデバイスから削除</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>コピーを確認できた画像だけが削除されます。削除の前に確認します</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>アルバム「%1」</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>取り込んだ画像でアルバムを作成</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>取り込んだ画像を、今日の日付を名前にしたアルバムに載せます</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>取り込みの進行状況</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>全体のうちコピーしたバイト数</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>ファイル数、バイト数、残り時間</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>チェックを付けた画像をコピーします</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>取り込みを中止します。コピー済みの画像は残ります</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>取り込みウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>デバイスの内容と前回の取り込みの結果</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>フォルダーから取り込み</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>取り込み先</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>フォルダー %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>デバイスを読み込み中...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2個のファイル、うち新規%3個</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>取り込み先フォルダーがありません</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>%1枚を取り込み</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>コピーをそれぞれ確認した後、%2から%1枚の画像を削除しますか？</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>取り込み中...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1/%2ファイル、%3/%4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1、残り約%2秒</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>失敗: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>スライドショーの画像</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>表示中の画像と、次の画像への切り替え</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>回転する画像</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>回転する3Dオブジェクトに表示される画像</translation>
    </message>
</context>
</TS>
