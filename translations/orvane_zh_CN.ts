<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>可供选择的相册</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>使用所选相册</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>不选择相册</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>还没有相册：请先在“整理”选项卡中创建一个</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>；相册中有 1 个文件不在磁盘上，已跳过</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>；相册中有 %n 个文件不在磁盘上，已跳过</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1：文件不存在</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>无法写入文件：它是一个文件夹</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>无法创建文件：%1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>无法替换文件：%1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>无法将附件保存为 %1：%2。</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>批处理文件</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>要处理的文件；用“打开”按钮打开</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>将文件保存到：</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>将文件保存到</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>双击以选择文件夹或文件位置</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>选择文件夹或文件</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>在对话框中选择文件夹或文件名</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>使用相册...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>列出要处理的相册中的图片</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>将文件复制到文件夹</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>将文件移动到文件夹</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>以带顺序编号的名称复制文件，然后删除原文件</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>将文件附加到新电子邮件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>应用快速调整后重新写入文件</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>生成带缩略图链接的 HTML 页面</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>合并 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>将最多十二张图片排在一页上</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>以旁边所选的格式重新写入文件到文件夹</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>HTML 相册</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>转换为格式</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>“转换”写入文件所用的格式</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>运行处理</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>运行处理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>批处理进度</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>批处理中已完成的文件</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>取消批处理</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>写完正在写入的文件后停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>批处理正在进行：请在结束后再添加文件</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n 个文件已在列表中，只列出一次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n 个文件已在列表中，只列出一次</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>选择要移动或复制文件到的文件夹，或输入重命名所用的名称</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>HTML 页面</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>您尚未选择任何文件。请单击“打开”按钮，并按住 Shift 或 Ctrl 键选择多个文件。</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>双击下面的字段以选择要复制、移动或重命名文件的文件夹。</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>必须输入带路径的名称，作为重命名文件所用的名称。</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>已取消：未生成合并页</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>%1 的合并页</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>已略过（无法读取）：%1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>未完整放在页面上（对剩余空间而言太大）：%1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>仅显示（%1 不是页面格式）</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 已保存为 %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 是一个文件夹。请输入合并页的文件名。</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>未生成合并页：%1 是一个文件夹</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 是列出的图片之一。请为合并页输入其他名称。</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>未生成合并页：%1 是列出的图片</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>未生成合并页：已保留 %1</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>正在取消：先完成正在写入的文件</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>未写入任何内容：%1 中有同名文件</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%2 中的 %1 已移动到 %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%2 中的 %1 已重命名为 %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%2 中的 %1 已写入 %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%2 中的 %1 已转换为 %4 并保存到 %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%2 中的 %1 已复制到 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>包含 %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>保留了 %1 个同名文件，新文件另存为 %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>已跳过（已存在）：%1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>未删除任何源文件</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>停止于 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>保留了 %n 个源文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>保留了 %n 个源文件</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 及其他 %1 个</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>%1 中已有同名文件：</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%1 中已有 %n 个同名文件：</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>替换它们、保留两者（新文件名称后加编号），还是跳过这些文件？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>用新文件覆盖已有文件</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>保留已有文件，并以可用的名称写入新文件</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>不处理这些文件</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>不写入任何内容</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>批处理正在进行：请在结束后再选择相册</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>使用相册</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>在批处理列表中列出此相册的图片：</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>相册“%1”中没有可列出的图片%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>批处理列表包含相册“%1”中的图片%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>批处理列表包含相册“%1”中的 %n 张图片%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>HTML 选项</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>相册标题</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>页面标题（以及 zip 文件的名称）</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>缩略图高度</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>缩略图高度，单位为像素（50 到 750）</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>缩略图宽度</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>缩略图宽度，单位为像素（50 到 600）</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>相册样式</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>经典的缩略图表格页面，或者一个适合任何屏幕、带全屏查看器的网格页面</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>经典页面</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>现代网页</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>相册说明</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>现代页面标题下方的文字</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>缩略图保持图片的比例</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>保持图片纵横比（高/宽）</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>创建供本地或网络使用的 HTML 页面</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>创建供本地或网络使用的 HTML 页面</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>按图片在本机上的位置链接</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>在本机上使用 HTML 页面</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>按名称链接图片，图片放在页面旁边</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>在网络上使用 HTML 页面</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>页面的背景颜色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>页面的文字颜色</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>将页面、缩略图和图片打包为 zip 文件</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>创建以标题命名的 zip 文件</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>要替换 HTML 文件吗 - %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>已取消：已生成 %1，未写入 HTML 页面</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n 个缩略图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n 个缩略图</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>创建 HTML 页面时出错 - %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>已添加 %1 张图片 - %2   %3   共 %4 个文件，写入 %5 个 HTML 页面</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>批处理预览</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>批处理基准图片</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>快速调整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>应用%1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>对下一张保留%1调整</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>批处理中有两个文件会写入同一个文件：%1（来自 %2 和 %3）。</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>它大于 %1（%2）</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取它：%1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>它不是设置文件</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>它不是样式表（包含二进制数据）</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>它不是样式表（不含样式规则）</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>无法使用相机：模块 %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1：照片目录未打开</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>请为存储组件提供有效的应用程序 ID</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>请为客户端组件提供有效的应用程序 ID</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>云服务</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>要发送的照片</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>要发送的照片名称</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>要发送的照片的说明</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>打开要发送的照片</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>打开一张要发送的照片</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>收到的照片</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>收到的照片名称</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>收到的照片的名称</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>仅下载照片</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>下载所选相册</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>云传输进度</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>取消云传输</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>停止传输</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>云服务帮助</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>添加到相册</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>将收到的照片添加到相册</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>添加到幻灯片放映</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>将收到的照片添加到幻灯片放映</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>请稍候：%1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>无法将“%1”作为图片打开：%2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>正在下载相册 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>“%1”不是图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>无法写入“%1”。</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>已将“%3”的 %2 张照片中的 %1 张下载到 %4；%5 张无法下载（%6）</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>已将“%3”的 %2 张照片中的 %1 张下载到 %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>无法连接 %1。%2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 拒绝了请求：%2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 不再接受已保存的登录信息；请重新连接。</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>登录无法在 127.0.0.1 端口 %1 上监听：%2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>您可以关闭此页面并返回 Orvane。</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>正在连接到 %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>正在列出 %1 相册</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>正在列出 %1 的照片</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>正在加载图片</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>正在加载 %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>正在加载 %1 动态</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>正在打开 %1 以选择照片</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>正在等待在 %1 中选择的照片（请在浏览器中选择）</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>在 %1 中选择</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>正在上传到 %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>正在将相册 %1 上传到 %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>“%2”的 %1 张照片已上传到 %3；%4 张失败</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>“%2”的 %1 张照片已上传到 %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>连接到 Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>上传到 Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>将要发送的照片上传到 Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>从 Google Photos 下载</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>从 Google Photos 下载照片或相册</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>在 Google Photos 中选择照片</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>在网页浏览器中从 Google Photos 图库选择照片</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Google Photos 相册</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Google Photos 照片</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 已成功上传到 Google Plus Photos。</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>从 Google Photos 保存照片</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>要将此相册 - %1 上传到 Google Photos 吗？</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>连接到 flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>上传到 flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>将要发送的照片上传到所选影集</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>从 flickr 下载</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>从 flickr 下载照片或影集</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Flickr 相册</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Flickr 照片</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>影集</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 已成功上传到 flickr。</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>从社交网络保存照片</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>要将此相册 - %1 上传到 flickr 吗？</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>连接到 Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>上传到 Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>将要发送的照片上传到 Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>从 Facebook 下载</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>从 Facebook 下载照片或相册</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>加载动态</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Facebook 动态或相册</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>显示动态或相册</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Facebook 相册</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Facebook 照片</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Facebook 动态</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>赞</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 已成功上传到 Facebook。</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>要将此相册 - %1 上传到 Facebook 相册吗？</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>连接到 Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>连接到 Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>上传到 Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>将文件上传到所选文件夹</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>从 Dropbox 下载</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>下载所选文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>新建 Dropbox 文件夹</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>新建文件夹</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>停止等待登录</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 可能有其他程序正在使用它；请关闭该程序后重新连接。</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>正在启动 %1 登录</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>请在网页浏览器中登录 %1，并允许 Orvane 使用您的照片。%1 响应后此窗口会关闭。

如果没有打开浏览器页面，请打开此地址：
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>%1 登录被拒绝；Orvane 未获准使用该帐户。</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>%1 登录未完成；请重新连接。</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>正在登录 %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>无法启动 AVIF 解码器</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>图片太大（%1）</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>不是可读取的 AVIF 图片</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>不是可读取的 AVIF 图片（%1%2）</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>AVIF 图片已损坏（%1）</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>内存不足，无法处理该图片</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>无法转换 AVIF 图片（%1）</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>无法启动 AVIF 编码器</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>AVIF 编码器失败（%1）</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>无法写入相机 RAW 图片：请将图片保存为 JPEG、PNG、TIFF 或其他图片格式</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>没有此格式的解码器</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>不是已知的图片格式</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>缩略图框为空</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>不是可读取的图片</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>没有要写入的图片</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>没有可写入此格式的编解码器</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>文件名没有扩展名</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>没有可写入扩展名 %1 的编解码器</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>已损坏：只能读取一部分</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>读取已取消</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>无法解码图片</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>图片已损坏：无法读取任何内容</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>无法启动 HEIF 解码器</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>不是可读取的 HEIF 图片（%1）</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>HEIF 图片已损坏（%1）</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>HEIF 图片已损坏</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>HEIF 图片已损坏（无法读取其网格中的一个图块）</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>未安装 HEIC 编码器（%1）</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>HEIC 编码器失败（%1）</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>HEIC 编码器无法容纳 %1 x %2 像素的图片：请选择其他格式</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>不是可读取的 JPEG 2000 图片</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>不是 JPEG 2000 图片</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>无法启动 JPEG 2000 解码器</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>图片太大（%1 x %2，%3 个分量）</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>不支持的 JPEG 2000 分量布局</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>JPEG 2000 数据已损坏</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>内存不足，无法处理该 JPEG 2000 图片</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>无法写入 JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>无法写入 JPEG 2000：%1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>不是可读取的 JPEG 图片：%1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>无法再次读取文件</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>不是可读取的 JPEG XL 图片</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>无法启动 JPEG XL 解码器</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>JPEG XL 图片已损坏</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>JPEG XL 编码器失败（%1）</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>不是 JPEG XR 图片</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>无法启动 JPEG XR 解码器</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>不是可读取的 JPEG XR 图片</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>不支持的 JPEG XR 像素格式</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>JPEG XR 数据已损坏或使用了不支持的像素格式</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>内存不足，无法处理该 JPEG XR 图片</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>无法写入 JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>没有此格式的 ImageMagick 解码器</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>不是可读取的 %1 图片：%2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>图片太大，本系统上的 ImageMagick 无法处理（%1 x %2；其策略最多允许 %3 x %4 和 %5 百万像素）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>此版本无法读取或写入 %1 图片</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>无法读取或写入 %1 图片：模块 %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>图片没有尺寸</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>图片太大（%1 x %2；最多 %3 x %4 和 %5 百万像素）</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>不是可读取的 PNG 图片</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>没有此格式的 Qt 解码器</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>不是 %1 图片</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>不是可读取的相机 RAW 图片</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>不是可读取的相机 RAW 图片（%1）</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>相机 RAW 图片已损坏（%1）</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>无法冲印相机 RAW 图片（%1）</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>不是可读取的 WebP 图片</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>无法启动 WebP 解码器</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>WebP 动画已损坏：无法读取第一帧</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>WebP 图片已损坏（libwebp 错误 %1）</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP 最多容纳 %1 x %1 像素：请选择其他格式</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>无法启动 WebP 编码器</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>WebP 编码器失败（libwebp 错误 %1）</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF 图片每边最多 32767 像素</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>更多颜色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红色</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>绘制直线：从起点拖动到终点</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>绘制矩形：从一角拖动到对角</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>绘制圆角矩形：从一角拖动到对角</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>绘制圆</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>绘制圆或椭圆：从一角拖动到对角</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>圆弧</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>绘制圆弧</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>绘制圆弧：在圆心处按下，在半径终点处松开</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>在照片上添加点</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>在照片上添加点：单击或拖动</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>在照片上绘图</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>启用在照片上绘图</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>调整笔或画笔大小</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>笔或画笔大小</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>调整笔的大小</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>选择笔的颜色：</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>圆弧起始角度</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>圆弧的起始位置，单位为度</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>圆弧扫过角度</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>圆弧转过的角度，单位为度</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>填充矩形或圆</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>用笔的颜色填充圆或矩形</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>编辑图像或照片 - 双击或右击</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>笔宽 %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox 未打开上传会话。</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Dropbox 文件</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Dropbox 项目详细信息</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Dropbox 传输进度</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Dropbox 预览</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>正在列出 Dropbox 文件</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>%1 的 Dropbox：已使用 %2 MB，共 %3 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>正在加载 %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>上传到 Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>正在上传到 Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>正在上传文件 - %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>已上传 %1，共 %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>从 Dropbox 保存文件</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>文件 %1 已下载</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>新文件夹的名称</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>正在创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>工作图片</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>调整所基于的图片</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一张图片</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>笔画快照</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>图片与工具之间的分隔条</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>编辑工具</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>文字</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>合并</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>增大图片尺寸</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>减小图片尺寸</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>实际大小（100 %）</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>适应图片区域</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1：以 100 % 显示图片；Ctrl+0：使其适应图片区域</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>无法打开文件“%1”。文件不存在。</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>将编辑永久保存到照片</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1（尚未保存）</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>拍摄的图片</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>请先打开或保存图片，再将其添加到相册。</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>请先在“整理”选项卡中创建相册。</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>已将 %1 添加到 %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>缩放 %1（适应）</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>缩放 %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>无法加载“%1”。</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>无法加载“%1”：不是图片</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>已取消打开“%1”</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>内存不足，无法处理该图片</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>无法加载“%1”：%2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>取消打开图片</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>停止读取图片（Esc）</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>要保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>要保存对文件 - %1 的更改吗？</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>保存图片或新建图片</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>“%1”已保存。%2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1：开</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1：关</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>旋转照片</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>调整照片大小</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>翻转照片</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>将照片发送到电子邮件地址</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>将编辑工具移到另一侧</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>新宽度，单位为像素</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>新高度，单位为像素</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>比例</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>保持图片的比例</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>关：左右翻转；开：上下翻转</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4（H.264 + AAC），随处可播放</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM（VP9 + Opus），适用于网络</translation>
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
        <translation>导出视频 - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>将幻灯片放映 %1 保存为视频文件</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>视频尺寸</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>视频的宽度和高度，单位为像素</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>尺寸(&amp;S)：</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>视频每秒的帧数</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>每秒 %1 帧</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>帧率(&amp;F)：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>视频的文件格式和编解码器</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>格式(&amp;O)：</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>0 到 100：越高画面越清晰，文件也越大</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>视频的保存位置</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>选择视频的保存位置</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>导出进度</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>导出状态</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 张图片，时长 %2。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>写入视频文件</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>停止导出；不会留下任何文件</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>请输入要写入的视频文件的名称。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>文件夹 %1 不存在。请用“浏览”选择其他位置。</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 是一个文件夹。请输入文件名。</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>本机的 FFmpeg 无法写入此格式（缺少 %1）。请选择其他格式。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>剩余时间：正在计算</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>正在写入 %1 ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>第 %1 帧，共 %2 帧（%3%）</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>已保存 %1（%2）。</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>因无法读取而跳过：%1。</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>已取消。未写入视频文件。</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>无法写入视频：%1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook 不再允许程序在您的个人主页上传照片或创建相册。请在 facebook.com 或 Facebook 应用中上传照片。</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>编码器拒绝了一帧</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>编码器失败</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>无法写入视频文件</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>此 FFmpeg 没有 %1 编码器</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>%1 编码器无法启动</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>无法将颜色转换为视频的格式</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>声音编码器不接受我们能提供的任何采样格式</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>视频的宽度和高度必须为偶数且至少为 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>帧率必须为 1 到 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>此 FFmpeg 中没有 %1 写入器</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>无法创建视频文件</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>无法开始写入视频文件</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>视频未打开</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>视频没有声音流</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>无法完成视频文件</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG 和 JPEG2000（JPG、JP2 和 J2K）</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>TIFF 格式</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>BMP 格式</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>图标和光标</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>便携式网络图形格式</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>PhotoShop 格式（PSD）和 TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Microsoft 图元文件格式（WMF）</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>图形交换格式（GIF）</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>所有图片文件</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>WebP 格式</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF、HEIC 和 JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>相机 RAW（DNG、CR2、CR3、NEF、ARW、ORF、RAF、RW2、PEF、SRW）</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>任意日期</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>说明文字、标签、文件名、相机或相册名称中的词；输入词的开头即可</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>搜索图片…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>搜索范围</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>缩小显示的文件夹范围，或搜索图库中的所有图片</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>此文件夹</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>最低评分</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>至少有此星数的图片</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>任意评分</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 星或以上</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>颜色标记</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>带有此颜色标记的图片</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>任意标记</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>选用状态</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>选用、排除或未标记的图片</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>是否选用</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>已选用</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>未标记</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>在标签树中选择的标签；单击可停止按它筛选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>重新显示整个文件夹</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>另存为智能相册…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>另存为智能相册</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>将此搜索以一个名称保存在“整理”选项卡中；每次打开时列出匹配的内容</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>拍摄日期起</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>在此日期或之后拍摄</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>拍摄日期至</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>在此日期或之前拍摄</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>相机品牌或型号的一部分</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>此文件格式的图片</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>任意格式</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>有或没有 GPS 位置的图片</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>有无位置均可</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>有位置</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>无位置</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>标签树</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>显示或隐藏标签树</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>显示或隐藏时间线</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>搜索问题</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>标签：%1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>标签 %1</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>过渡</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>生成器</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>拼贴</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>要应用滤镜的图片</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>第二张图片</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>过渡的进度，以百分比表示</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>效果的中心</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>效果圆形的宽高比</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>随机图案的种子</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>将每个像素与其方形邻域取平均</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>方框大小（每单位 2 像素）</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>沿一个方向涂抹图片，如同移动的相机</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>模糊方向，单位为度</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>模糊长度，单位为像素</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>呈钟形衰减的柔和模糊</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>半径（标准差），单位为像素</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>朝向中心的缩放模糊</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>缩放强度</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>使一种颜色透明</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>变为透明的颜色</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>颜色与键色可相差的程度</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>图片的负片</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>将亮度转为不透明度（如提供第二张图片则作用于它）</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>可选的蒙版图片</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>仅灰色调</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>使明亮部分发光</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>光晕强度</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>图片强度</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>光晕的颜色饱和度</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>图片的颜色饱和度</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>亮度和对比度</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>增加的亮度</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>对比度系数（1 = 不变）</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>加深暗部</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>阴暗强度</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>阴暗部分的颜色饱和度</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>沿色轮旋转所有色调</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>色调偏移（1 = 半圈）</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>在图片上绘制目标图片</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>方向交替旋转的环形漩涡</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>环数</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>每个环的旋转量（弧度）</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>水平光带</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>图片高度内的光带数</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>光带对比度</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>镜头半径，单位为像素</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>镜头内的放大倍数</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>将图片向中心收缩</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>收缩半径，单位为像素</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>收缩强度</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>水波般的圆环</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>波纹高度，单位为像素</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>每 100 像素的波纹数</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>波纹偏移</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>边缘柔和的放大镜</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>完全放大区域的半径，单位为像素</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>镜头结束处的半径，单位为像素</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>使图片绕中心旋转</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>中心的旋转量（弧度）</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>横贯图片的波浪</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>波浪相位</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>波长，单位为像素</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>使左右两侧沿两条曲线弯曲</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>左曲线的上端</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>左曲线的第一个控制点</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>左曲线的第二个控制点</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>左曲线的下端</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>右曲线的上端</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>右曲线的第一个控制点</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>右曲线的第二个控制点</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>右曲线的下端</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>用一种颜色填充图片</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>用一种颜色绘制图片的形状，保留其透明度</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>绕中心旋转并缩放图片</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>旋转角度（顺时针）</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>缩放系数</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>裁剪出一个矩形</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>裁剪区域的左上角</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>移动图片的四角</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>左上角的目标位置</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>右上角的目标位置</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>右下角的目标位置</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>左下角的目标位置</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>灰色浮雕</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>浮雕深度</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>浮雕距离，单位为像素</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>图片形状周围的彩色光晕</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>光晕大小，单位为像素</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>光晕颜色</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>图片边缘内侧的彩色光晕</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>白纸上的铅笔画</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>笔画宽度，单位为像素</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>彩色铅笔画</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>大方块像素</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>横贯图片的方块数</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>图片下方的镜像</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>倒影的不透明度</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>倒影的高度</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>旧的褐色照片</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>色调强度</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>更清晰的边缘</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>平面颜色加轮廓的卡通效果</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>每种颜色的色调数</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>以平铺方式重复图片</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>从上到下的图块数</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>从左到右的图块数</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>每隔一行图块的偏移</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>每隔一列图块的偏移</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>漩涡环将一张图片带入另一张</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>环的旋转量</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>百叶窗在第一张图片上合拢</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>百叶窗数量</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>新图片从顶部流下</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>模糊后再恢复清晰</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>过渡中间的模糊程度</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>过度曝光成白色后再恢复</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>逐渐扩大的圆形显示新图片</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>圆形边缘的柔和度</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>圆形扩大的速度（1 = 结束时正好覆盖）</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>像纸一样揉皱图片</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>折痕深度</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>逐像素</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>图片成条状落下</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>交叉淡化</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>一条柔和的线扫过</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>线的起点</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>线移动到的位置</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>线的倾斜度（1 = 45 度）</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>线的柔和度</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>向中心放大</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>方块先变大再变小</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>波纹从中心扩散</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>波纹高度</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>揉皱并旋转</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>颜色先迸发再平复</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>逐渐扩大的菱形显示新图片</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>边缘柔和度</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>新图片将旧图片推出</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>滑动方向，以向量表示（x, y）</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>从一角翻页</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>角被拉到的位置</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>翻转的角</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>页面阴影的深度</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>从一张图片旋入另一张</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>过渡中间的旋转量</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>穿过水面融化</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>波浪高度</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>波浪将新图片带入</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>图片摇晃着变为下一张</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>页面背面的可选图片</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>方框模糊</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>方向模糊</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>径向模糊</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>颜色键透明</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>蒙版转透明</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>泛光</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>阴暗</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>色调调整</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>常规混合</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>带状漩涡</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>光带</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>收缩</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>波纹</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>柔和放大</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>漩涡</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>弯曲</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>RGB 填充</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>仿射变换</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>透视变换</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>浮雕</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>外发光</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>内发光</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>纸上素描</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>铅笔笔画</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>倒影</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>褐色调</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>带状漩涡过渡</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>百叶窗过渡</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>流淌过渡</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>模糊过渡</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>曝光过渡</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>圆形过渡</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>揉皱过渡</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>溶解过渡</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>落下过渡</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>淡化过渡</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>线条过渡</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>放大过渡</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>像素化过渡</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>波纹过渡</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>旋转揉皱过渡</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>饱和过渡</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>形状过渡</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>滑动过渡</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>擦除过渡</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>漩涡过渡</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>水面过渡</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>波浪过渡</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>摇晃过渡</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>滤镜类别</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>选择滤镜类别</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>选择滤镜</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>滤镜设置</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1（%2-%3）</translation>
    </message>
</context>
<context>
    <name>FilterParameter</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>模糊量</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>键色</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二张</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>泛光强度</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>基础强度</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>泛光饱和度</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>基础饱和度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>阴暗强度</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>阴暗饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>光带</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>光带密度</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>光带强度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>内半径</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>外半径</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>螺旋强度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>波浪大小</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>左起点</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>左控制点 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>左控制点 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>左终点</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>右起点</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>右控制点 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>右控制点 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>右终点</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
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
        <translation>左上角</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>方块数</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>级数</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>垂直图块数</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>水平图块数</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>水平偏移</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>百叶窗数量</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>模糊度</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>圆形大小</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>滑动量</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>鼠标点</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>角点</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr 未开始登录。</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr 未接受登录。</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr 未提供访问令牌。</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>未登录 flickr。</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr 拒绝了请求：%1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>未说明原因</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr 没有照片 %1 的图片。</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr 拒绝了上传：%1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>在此计算机上未找到相机。请连接相机（或允许本程序使用它），然后重新打开“相机”窗口。</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos 未提供上传令牌。</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos 未添加“%1”：%2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>未说明原因</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos 未打开选择器会话。</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>照片编辑</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>分发</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>无法替换文件夹 %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>缩略图宽度必须为 50 到 600，高度必须为 50 到 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>缩略图的宽度和高度必须是数字</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>页面需要一个名称</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>正在调整文件大小 - %1 到 %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>要发送的部分超出了文件范围</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>地址 %1 重定向超过 %2 次。</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>地址 %1 重定向到的不是网址；未跟随。</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>地址 %1 从安全地址重定向到不安全的地址；未跟随。</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>传输已取消。</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>在应答完成之前与 %1 的连接已中断。</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>来自 %1 的应答超过了 %2 MB 的限制。</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>%1 上的服务器发送的应答标头大于 %2 KB；传输已结束。</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>%1 上的服务器未在 %2 秒内完成应答标头。</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>%1 上的服务器未在 %2 秒内应答。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>无法解压来自 %1 的应答：其压缩数据已损坏。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>无法解压来自 %1 的应答：解压后超过 %2 MB 的限制。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>无法解压来自 %1 的应答：解压后超过其大小的 %2 倍，正常应答不会如此。</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>%1 上的服务器拒绝了连接（该地址和端口上没有任何应答）。</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>未找到服务器 %1。</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>%1 上的服务器未及时应答。</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>与 %1 的连接失败。</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>与 %1 的安全连接失败：%2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>从 %1 传输失败：%2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>服务器 %1 对 %4 的应答为“%2%3”。</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>无法解压来自 %1 的应答：其压缩数据已损坏或不完整。</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 不认识相机“%1”。</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>没有端口 %1。</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>无法在 %2 打开 %1：%3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>另一台相机已打开；请先关闭它。</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>在 USB 上未找到相机或手机。</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>在 %1 未找到相机或手机。</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 已损坏，且无法移到一旁。</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>已导入文件列表未打开。</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>未知字段 {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>{ 缺少对应的 }，或反之</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>名称中不能包含 /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>文件夹创建在目标位置下：开头不能有 /</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>文件夹中不能有 . 或 ..</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>模板为空</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>模板无效：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 未记录为已导入：%2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>已导入 %1 个文件（%2）</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>已导入 %1 个文件（%2）</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 个已在其位置</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 个以前已导入</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 个失败</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 个已从设备删除</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 个无法从设备删除</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>；已取消</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 像素</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1（%2 百万像素）</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1，%2 米</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>图片信息</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>所选图片的详细信息，包括说明文字和关键字</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>图片的文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>文件的大小</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>宽度和高度，按显示方向</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>拍摄日期</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>图片的拍摄时间</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>相机的品牌和型号</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>拍摄图片所用的镜头</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>快门时间、光圈、ISO 感光度和焦距</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>图片的拍摄地点：纬度和经度，单位为度</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>在网页浏览器中显示位置</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>说明文字</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>保存在图片文件中的说明文字</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>说明文字：</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>保存在图片文件中的关键字，以逗号分隔</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>假日, 家庭</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>关键字：</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>将说明文字和关键字写入图片文件</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>保存说明文字和关键字</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>拍摄于 %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>关键字：%1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>要保存您为“%1”输入的说明文字和关键字吗？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>选择一张图片以查看其详细信息。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>此类图片无法保存说明文字或关键字。</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>文件为只读：无法更改其说明文字和关键字。</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>说明文字和关键字未保存。</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>无法保存“%1”的说明文字和关键字：%2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>说明文字和关键字已保存。</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 已不存在；未将任何内容移到回收站</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1：文件已不存在</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>缓慢放大</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>密钥环未及时应答。</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>无法生成密钥对。</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>无法签署证书。</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>无法写入证书。</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>无法将无法读取的 %1 移到一旁。</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>无法读取网络证书。</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>图库读取其文件夹中的图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>取消索引</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>停止读取图片（保留已读取的内容）</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>正在写入标记：%1 / %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>正在查找图片：已找到 %1 张</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>正在索引图片：%1 / %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>正在读取图片以查找重复项：%1 / %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1 星以上</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>已选用</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>未标记</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>有位置</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>无位置</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>标签 %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1：%2（%3 张图片）</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1：%2（%3 张图片）</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>图库仍在打开中；打开后将运行搜索。</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>无法运行搜索：%1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 不在图库中：请搜索“所有图片”，或在“选项”中将该文件夹添加到图库</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>正在为 %1 张图片添加标签 %2</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>正在为 %1 张图片添加标签 %2</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>智能相册</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>请先选择智能相册要查找的内容：文字、标记、日期、相机或标签。</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>另存为智能相册</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>智能相册的名称：</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>已有智能相册“%1”。要替换其搜索吗？</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>智能相册未保存：%1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>智能相册“%1”已保存</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>不旋转</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>左右翻转</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>沿对角线翻转</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>沿另一条对角线翻转</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>顺时针旋转 90 度</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>旋转 180 度</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>逆时针旋转 90 度</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>右边缘的 %1 列像素</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>右边缘的 %1 列像素</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>下边缘的 %1 行像素</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>下边缘的 %1 行像素</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>图片为 %1 x %2 像素，不是 JPEG 块大小（%3 x %4）的倍数，因此不重新编码就无法旋转。裁去%5后即可无损旋转。</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> 以及 </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>无法启动 JPEG 变换器。</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>不是 JPEG 图片。</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>不是 JPEG 图片：%1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>图片太大，无法旋转。</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>无法旋转图片：%1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>无法读回旋转后的图片。</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>邮件工具栏</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>邮件工具</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>电子邮件帐户</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>选择用于收发电子邮件的帐户</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>设置新的电子邮件帐户</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>接收所选帐户的电子邮件</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>新建电子邮件</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>新建或发送</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>回复显示的电子邮件</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>转发显示的电子邮件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>删除新的电子邮件</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>删除邮件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>查看电子邮件</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>下载 Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>停止接收、发送或读取电子邮件</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>取消邮件操作</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>发件人地址：</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>收件人地址：</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>抄送：</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>邮件：</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>邮件正文</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>附件：</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>双击可在编辑器中打开附件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>添加附件</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>将文件作为附件添加到电子邮件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>保存附件</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>将收到的附件保存到文件夹</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>删除附件</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>从列表中删除附件</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>邮件日期</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>删除服务器上的邮件</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>删除所选电子邮件</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>显示的电子邮件中未列出的部分</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>下载 32 位 Orvane 以解决 64 位 SSL 库问题，并让媒体播放器播放更多 MP4 等文件。 </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>邮件模式</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - 接收模式 - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>邮件进度</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - 撰写新邮件 - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>没有发件人地址：请选择一个电子邮件帐户，或用“设置”设置一个。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>附件共 %1 MB。许多邮件服务器拒收超过 25 MB 的邮件。仍要发送吗？</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - 回复已发送 - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - 转发已发送 - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - 新邮件已发送 - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - 撰写回复 - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - 转发邮件 - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>添加附件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>无法附加幻灯片放映包。</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>请先打开或保存图片，再发送它。</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>此邮件已不在服务器上：请按“接收”重新列出邮件。</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>邮件“%1”</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>来自 %1 的邮件</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>第 %1 行的邮件</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>邮件列表已过期（与邮件服务器的连接已更新）：请按“接收”，然后重新选择邮件。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>要将刚发送的此相册添加到收藏夹吗？</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 将在下次接收或发送时从服务器上删除。</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>此帐户未设置邮件服务器。</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>未设置邮件服务器 %1 的端口。</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>此计算机上没有 TLS，因此无法安全地连接 %1。</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>邮件服务器 %1 未在 %2 秒内应答。</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>无法连接到邮件服务器 %1：%2。</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>与邮件服务器的连接已关闭。</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>邮件服务器 %1 在安全连接开始之前发送了数据；连接已关闭。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>邮件服务器 %1 无法证明其身份：%2。未发送任何内容。请检查服务器名称，或向邮件提供商询问其证书。</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>邮件服务器 %1 未在 %2 秒内完成安全连接。</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>与邮件服务器 %1 的安全连接失败：%2。</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>邮件服务器 %1 关闭了连接。</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>与邮件服务器 %1 的连接已断开：%2。</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>邮件服务器 %1 发送的一行超过 %2 字节；连接已关闭。</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 个部分嵌套超过 %2 层</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>前 %2 个之后的 %1 个部分</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>未显示：此邮件的%1。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 以及 </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>无法读取附件 %1：%2。</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>附件 %1 大于 %2 MB。</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>邮件操作失败。</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>正在播放的视频。空格键播放或暂停，方向键跳转和调节音量，双击可填满窗口</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>照片放映</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>相册的照片放映或拍摄的图片</translation>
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
        <translation>音量：最上方为最大</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>正在播放的文件中的位置；拖动可跳转</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>播放或继续播放媒体文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>暂停媒体文件</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>显示下一帧</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>以半速播放</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>以双倍速度播放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>截取屏幕上的画面</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>再次播放视频</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>视频和音乐播放列表</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>选择要播放的视频、音乐或列表</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>选择随 MP3 播放或代替视频显示的相册</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>每张照片的时间</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>选择每张照片的显示时间</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>照片之间的过渡</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>选择照片之间的过渡效果</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>放映</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>用新选项重新开始放映</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>过渡进度</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>照片之间过渡的进度</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>将当前多媒体文件保存到媒体整理器</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>（已跳过：%1）</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>（已跳过 %n 个文件，最后一个：%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>无法播放 %1 - 继续播放下一项</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>无法播放 %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>列表 %1 中没有可播放的文件。</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>列表 %1 中没有文件可以播放；最后一个：%2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>无法播放 %1：文件不存在。</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>请先播放一个媒体文件，再将其添加到播放列表。</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>添加媒体</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>请选择要查看的音乐或视频播放列表</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>要将此媒体文件 - %1 添加到 - %2 吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>要从视频列表 - %2 中删除此视频 - %1 吗？</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>屏幕上没有可截取的画面。</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>已截取到 %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>请选择要查看的相册</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>开始幻灯片放映前请先停止视频播放器。</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>相册 %1 中没有可显示的图片；仅播放音乐。</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>无法显示 %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>无法显示 %1：%2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>安全地址 %1 重定向到不安全的（http）地址；未跟随。</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>地址 %1 指向协议“%2”，播放器无法打开该协议。</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>与 %1 的安全连接失败：其证书不受信任。</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>未提供文件名</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>地址 %1 使用协议“%2”，播放器无法打开该协议（仅支持 http 和 https）。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>文件为空：%1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>选项不是 key=value 形式：%1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>打开已取消或超时：%1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>不是媒体文件：%1（%2）</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>不是媒体文件：%1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>不是媒体文件（没有流信息）：%1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>不是媒体文件（没有声音或画面）：%1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>无法播放或写入视频和声音文件：模块 %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>打开要与当前照片合并的照片</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>合并区域</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>选择要合并的区域</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>启用在照片上选择合并区域</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>与照片合并</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>启用与照片合并</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>合并源</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>打开要与上方图片合并的图片</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>位图格式文件 | *.bmp;|图标文件| *.ico;|Jpg 文件| *.jpg;|Jpeg 文件| *.jpeg;|便携式网络图形格式文件| *.png;|图形交换格式文件| *.gif;|TIFF 格式文件| *.tif;|Windows 图元文件格式文件| *.wmf;|所有文件 | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>无法写入此格式</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>颜色配置文件</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>文件的格式</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 无法容纳%2；已略去。</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 无法容纳%2；已略去。</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>图片的%1太大，无法保留。</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>图片的%1太大，无法保留。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>文件太大，无法更改其说明文字。</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>该文件不是可以保存说明文字的图片。</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>此类图片无法保存说明文字或关键字。</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>无法写入说明文字。</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>无法写入说明文字：%1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>无法写入说明文字：内存不足。</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Ken Burns 矩形</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>宽 %1 %，位于 %2 %，%3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>视图在图片上的起点（实线，%1）和终点（虚线，%2）。拖动矩形可移动它，拖动其右下角可调整大小；空格键选择另一个，方向键移动所选矩形，Shift 加方向键调整其大小。当前选择：%3。</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>终点</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>起点</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>选择放映中的一张图片</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>起点</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>终点</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 未提供访问令牌。</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 未接受登录：%2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>未登录 %1。</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>其字段与选项表的字段不符</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane 选项</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>无法读取选项文件“%1”（%2），也无法将其移到一旁。Orvane 使用默认选项，且不更改该文件。</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>无法读取选项文件“%1”（%2）。已将其保留为“%3”，Orvane 以默认选项启动。</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>无法保存选项：无法读取文件“%1”，也无法将其移到一旁。</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>相册和播放列表</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>相册、视频播放列表和音乐播放列表；双击打开，按 Delete 删除，将文件拖放到列表上即可添加</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>相册中的图片</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>当前相册中的图片；双击可编辑</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>相册或条目的详细信息</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>输入相册或照片名称</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>输入相册名称</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>相册说明或照片说明</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>输入相册说明</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>相册图标位置或照片文件位置</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>选择相册、视频播放列表或音乐播放列表所显示图标的位置 - 双击以选择</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>相册或照片搜索词</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>输入照片或相册的搜索词</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>相册或照片文件备注</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>输入照片或相册的备注</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>设置优先级</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>选择组</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>选择要放入文件的相册或播放列表</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>添加新相册或播放列表</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>保存相册或播放列表</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>从相册或播放列表中删除照片或文件</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>添加媒体</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>将文件添加到相册或播放列表</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>查看照片</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>编辑说明</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>移到相册...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>复制到相册...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>将所选图片移到另一个相册</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>将所选图片同时放入另一个相册</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>按位置排序</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>按添加日期排序</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>按文件类型排序</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>保存当前媒体整理器信息</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>在此输入%1备注</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>在此输入备注</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>无法播放 %1：文件不存在。</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>添加到相册</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>保存前必须输入相册名称和说明。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>整理器</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>名称已被使用。</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>要删除此相册 - %1 吗？</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>要从相册 %2 中删除此照片 - %1 吗？</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>要删除所有收藏夹记录吗？</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>您必须选择视频播放列表、音乐播放列表或相册。</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>只能将视频添加到视频播放列表，音乐添加到音乐播放列表，照片添加到相册。

未添加 %1。</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>未添加 %1：没有这个文件（%2）。</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>请先选择相册中的一张图片</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>没有其他相册可供复制 %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>没有其他相册可供移动 %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>复制到相册</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>移到相册</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>将 %1 从 %2 复制到相册：</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>将 %1 从 %2 移到相册：</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>已将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>已将 %1 移到 %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>已将 %n 张图片复制到 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>已将 %n 张图片移到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 已在 %2 中：不重复添加</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n 张图片已在 %1 中：不重复添加</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 的类型与 %2 所含的不同：保留在原处</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n 个文件的类型与 %1 所含的不同：保留在原处</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 已在 %2 中</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - 标记为删除</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - 最低优先级</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - 低优先级</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - 将保留</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - 中等优先级</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - 高于平均</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - 有价值</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - 很有价值</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - 重要</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - 非常重要</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>相册表已满：%1 最多可容纳 %2 MB，此更改会超出该限制。未添加或更改任何内容；已保存的内容全部保留。请删除不再需要的相册或条目以腾出空间。</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>相册表</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>显示窗口中放不下的工具栏按钮</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>用法：orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html：--style 为 classic 或 modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html：--per-page 需要一个大于 0 的数字</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html：未知选项 %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html：没有文件夹 %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html：%1 中没有图片</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>张图片</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>个缩略图</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html：%1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 张图片，相册中 %2：%3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 张图片，%2 个缩略图，%3 个页面（每页 %4 x %5）：%6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip：%1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>用法：orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>用法：orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1：未知选项 %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list：%1 中没有相册</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add：无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1：无法读取 %2：%3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>不是文件，未添加：%1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>已在 %1 中：%2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>已将 %1 添加到 %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1：%2</translation>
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
    以 FOLDER 中的图片生成 HTML 相册：OUTDIR/index.htm 及后续页面，缩略图位于
    OUTDIR/QLRZ_ThumbNails；每页最多 N 张图片（默认 30）；--web 按名称链接
    图片，而不是按其在本机上的位置。--style modern：单个页面
    OUTDIR/index.htm，带适合任何屏幕的网格和全屏查看器，缩略图、
    屏幕尺寸的副本（使用 --web 时还有图片）位于 OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    根文件夹 DIR（默认为当前文件夹）中的相册，或某个相册的
    图片，每行一个
  album add [--root DIR] ALBUM FILE...
    将文件加入相册 ALBUM（不存在时创建）；在该根文件夹上运行的 Orvane
    会立即显示它们</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply：--target 需要一个文件</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply：--repeat 需要 1 到 100000 的次数</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply：未知选项 %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>用法：orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply：未知滤镜“%1”（请参阅“orvane-tool filter list”）</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply：无法读取图片“%1”</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply：%1 没有参数“%2”</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply：%2 参数 %3 的值“%1”无效</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply：滤镜未生成图片</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply：无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>用法：orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE：数字，点用“x,y”，颜色用“#AARRGGBB”，图片用文件
  --repeat N：运行滤镜 N 次，只输出这些运行的时间
              （不含读取和写入图片）：filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   滤镜目录（JSON）
  和运行；--repeat 对滤镜本身运行 N 次计时</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info：%1：%2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>已解码：%1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>，带 Alpha 通道</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>已解码：否（%1）</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert：%1：%2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>文件名没有扩展名</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>没有可写入扩展名 %1 的编解码器</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert：%1：%2；%3 包含已读取的部分</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert：质量是 1 到 100 的数字</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>读取：%1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>写入：%1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>默认质量：%1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>用法：orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        图片的格式和尺寸
  image convert [--quality Q] IN OUT
                         以 OUT 扩展名的格式写入 IN（WebP、AVIF、HEIC、JPEG XL
                         的 Q 为 1..100；其他格式使用默认值）
  image formats          可读取和写入的扩展名
                         退出状态 3：图片已损坏，只读取了一部分</translation>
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
        <translation>用法：orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     文件夹（存储卡、手机）、usb:（找到的第一台相机），
             或 libgphoto2 端口，如 usb:001,004 或 disk:FOLDER
  --folders  DIR 下的文件夹，默认为 {yyyy}/{yyyy-MM-dd}
  --names    文件名，默认为 {name}；字段 {date} {time} {name} {camera} {folder}
             以及日期部分，如 {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      也包括以前导入的文件
  --delete-after  每个文件的副本验证后即从设备中删除该文件
  --list     只列出文件，最新的在前（* 表示以前已导入）</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import：%1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%2 上有 %1 个文件，%3 个是新的</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>未知参数 %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>缺少 --from</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>缺少 --to</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>模板“%1”：%2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation>（成对）</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%2 个文件中的 %1 个，%4 中的 %3</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>，剩余 %1 秒</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>未删除：%1</translation>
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
        <translation>用法：orvane-tool library index [--root DIR] FOLDER...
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
        <translation>orvane-tool library：%1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 个文件：添加 %2，更新 %3，未更改 %4，移动 %5，移除 %6，无法读取 %7</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 及其他 %1 个</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>正在查找：%1 个文件</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>正在读取：%1 / %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating 取值为 %1 到 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>未知颜色标记“%1”（%2, none）</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 需要日期，如 2023-05-01、2023-05 或 2023，而不是“%2”</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar 需要 0（相同）到 %1（相似）之间的距离，而不是“%2”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 属于 search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 属于 set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 属于 duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 属于 search 和 set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index 需要一个文件夹</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>不是文件夹：%1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 不接受参数</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags 不接受参数</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set 需要一个文件</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set 需要要设置的标记</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>不是文件：%1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>写入附属文件：%1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>正在比较：%1 / %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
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
    将文件夹保存在根文件夹 DIR（默认为当前文件夹）的照片目录中，
    并读取新增或更改的图片和视频；输出总计
  library rescan [--root DIR] | library rebuild [--root DIR]
    重新读取保存的文件夹；rebuild 先丢弃目录（标记保存在
    文件中）
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    匹配的已编目文件，每行一个路径；每个词匹配名称、说明文字、关键字、
    相机或相册名称中某个词的开头；--rating N：至少 N 星
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    将标记写入文件的 XMP（文件无法保存时写入附属文件 FILE.xmp）
  library tags [--root DIR]
    各标签及其下的图片数
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    文件夹图片中的副本组（先索引并保存；未指定时为所有保存的
    文件夹）：每行一个路径，建议保留的在前，组之间空一行。
    不带 --similar 时只找字节完全相同的文件（整体比较）；--similar N
    还会将指纹在 64 位中最多相差 N 位的图片归为一组（0 到 20；4：
    同一图片的其他尺寸或格式，10：还包括重新压缩、轻微裁剪或
    调亮的，16：相似的）</translation>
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
                      通过 SMTP 服务器发送邮件（465：直接使用 TLS；
                      其他端口：服务器提供时使用 STARTTLS）
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      POP3 邮箱中最新的邮件：编号、日期、发件人、
                      主题（995：直接使用 TLS；其他端口：提供时使用 STLS）
                      密码从标准输入的第一行读取。
                      --ca FILE 除系统的 CA 外还信任该 CA；--tls-port N
                      将端口 N 而不是 465 或 995 视为 TLS 端口。
                      不提供 TLS 的服务器不会收到密码，除非
                      指定了 --allow-plain-login。</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 需要一个数字，而不是“%2”</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>需要 --server 和 --port（1 到 65535）</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout 必须为正数，--last 不能为负数</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>无法从 %1 读取证书。</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send：需要 --from 和 --to</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send：无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>已发送 %1 字节给 %2 个收件人 %3%4：%5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>通过 TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>未使用 TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>，登录名 %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list：需要 --user</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 封邮件%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation>（TLS）</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation>（无 TLS）</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>用法：orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1：%2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>用法：orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>时长：%1 秒</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>比特率：%1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>流 %1：%2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>（无解码器）</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 声道</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play：--seconds 需要秒数</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play：未知选项 %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play：意外的参数 %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>用法：orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play：--speed 为 half、double 或 normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>正在以 %3 速度播放 %1（%2 秒）</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>位置 %1 秒</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>位置 %1 秒，已显示 %2 幅画面，丢弃 %3 幅，最大音视频偏差 %4 毫秒%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>，声音输出到 %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play：没有可截取的画面</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play：无法写入 %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>已将 %1x%2 的画面写入 %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>用法：orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media：未知子命令 %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>用法：orvane-tool COMMAND [ARGUMENTS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    本说明</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool：视频、声音、邮件和幻灯片放映的命令位于 %1，但它不存在（已在 %2 中查找）</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool：无法启动 %1：%2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool：无法启动 %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool：未知命令“%1”（请参阅 --help）</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>用法：orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export：--size 需要偶数的 WIDTHxHEIGHT，如 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export：--fps 取值为 24、25、30、50 或 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export：--quality 取值为 0 到 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export：文件必须以 .mp4、.webm 或 .mkv 结尾</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export：此 FFmpeg 缺少编码器 %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export：%1 中没有幻灯片放映</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export：%1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export：没有名为“%1”的幻灯片放映</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>第 %1 帧，共 %2 帧（%3 %）</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>，剩余 %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>已跳过（无法读取）：%1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export：已中断；未写入文件</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1：%2 帧，%3，%4x%5，%6 fps，过渡效果在 %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            将幻灯片放映导出为视频文件</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1：第 %4 行和第 %5 行中的 %2 %3 重复</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1：%2 个字段，%3 行</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>用法：orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     以 JSON 输出表文件的字段和行
  table check FILE    检查表文件是否完好（退出状态 0）或不完好（1）</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>要将此相册 - %1 发送到所选计算机或设备吗？</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>要将此幻灯片放映 - %1 发送到所选计算机或设备吗？</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>要添加刚发送的此相册或幻灯片放映 %1 吗？</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>整理器表未打开。</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>幻灯片放映表未打开。</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>包表 %1 太大。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>磁盘空间不足，无法存放该包（需要 %1 MB）。</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>无法写入 %1：已存在同名文件夹。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>包表太大。</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>包表 %1 没有预期的字段（%2）。</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>无法读取包表 %1：%2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>发送到另一台计算机</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>未选择其他计算机：请先在“选项”窗口中选择一台。</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>正在打包；完成后再发送下一个。</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>正在打包 %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 已取消；未发送任何内容。</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>无法写入包：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>列表中有 %n 个文件未找到，未放入包中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>请先选择一张照片再发送</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>无法发送照片：另一台计算机未连接。</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>正在将照片发送到 %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>无法准备要发送的照片：%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>无法打开文件“%1”。没有该文件或目录。</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>无法发送包：另一台计算机未连接。</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>正在发送 %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 已发送。</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>已取消发送 %1。</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>无法发送 %1：%2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>相册未打开</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>幻灯片放映未打开</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>添加相册</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>无法添加收到的相册：%1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>添加幻灯片放映</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>无法添加收到的幻灯片放映：%1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>此服务无法在浏览器中选择照片。</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>未及时在 Google Photos 中选择照片。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>无说明</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>警告：文件已损坏；只能读取图片的一部分（其余部分显示为灰色）</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>无法打开文件“%1”。文件不存在。</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>无法加载“%1”：%2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>无法写入“%1”：没有要保存的图片。</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>无法写入图片：未提供文件名。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>没有编解码器 %1 的解码器</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>无法打开解码器 %1：%2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>%1 中没有可播放的内容</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>邮件服务器 %1 不提供安全连接（%2），因此未发送用户名和密码。请使用服务器的 TLS 端口（POP3 为 995，SMTP 为 465），或者仅在您信任的网络上为该帐户启用“允许未加密登录”。</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>邮件服务器 %1 应答：%2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>邮件服务器 %1 的应答不像 POP3 服务器：%2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>密码中含有换行符。</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>用户名中含有换行符。</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>邮件服务器 %1 拒绝了用户名或密码（%2）。</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>没有编号为 %1 的邮件。</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>邮件服务器 %1 报告的邮件数无法使用：%2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>邮件服务器 %1 报告的邮件大小无法使用：%2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>邮件服务器 %1 在一次应答中发送了超过 %2 字节；连接已关闭。</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>邮件 %1 有 %2 MB，超过本程序读取的 %3 MB；已保留在服务器上。</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>无法启动打印机。请检查是否已选择打印机且打印机已就绪，或打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>打印机未接受新页面。</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>打印机报告错误；打印输出可能不完整。</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>没有要打印的图片。</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>相册中没有要打印的图片。</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>未找到图片</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>幻灯片放映中没有要打印的图片或音乐。</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>图片说明</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>添加/更新日期</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>相机因错误而停止。</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>它不是 Qt 能读取的样式表</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>样式文件“%1”不存在。</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>未使用样式文件“%1”：%2。%3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane 显示其内置的 %1 样式。</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane 显示其朴素外观。</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>无法写入“%1”：没有要保存的图片。</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>无法写入图片：未提供文件名。</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>无损旋转</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

是：裁去边缘，无损旋转图片。
否：重新编码保存，保留每个像素。</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>无法写入此格式</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>意外字符</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>数字缺失或无效</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>坐标超出范围</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>选择要添加到照片的形状</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>形状预览</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> 内框 </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>内框</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>内框：相加</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>内框：相乘</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>内框数量</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> 外框 </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>外框</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>外框：相加</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>外框：相乘</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>外框数量</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> 颜色 </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>为结构添加填充</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>内</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>外</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>形状颜色</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>笔：</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>将形状添加到照片</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>启用将形状添加到照片</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>幻灯片放映“%1”中的图片都无法读取（丢失或已损坏），因此没有可显示的图片。</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>无法放置视频：%1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>幻灯片放映“%1”中没有图片。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>无法写入视频。</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>无法创建 OpenGL 上下文</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>无法创建离屏表面</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>无法使用 OpenGL 上下文</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>离屏 OpenGL 在应用程序的线程上创建</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>没有图形应用程序</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>图片 %1，无音频</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>图片 %1，音频 %2，二者同时结束</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>图片 %1，音频 %2，图片短 %3 秒</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>图片 %1，音频 %2，图片长 %3 秒</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>缓慢放大</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>放映时长</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>适应音乐</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>为图片设置时间，使放映与音乐同时结束</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>导出视频...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>将幻灯片放映保存为视频文件（MP4、WebM 或 MKV）</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ken Burns 运动</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>所选图片显示时的运动</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>图片的 Ken Burns 运动</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>所选图片显示时视图在其上的移动方式</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>应用于每张图片</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>为放映中的每张图片设置此运动（随机：每张各不相同）</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>放映时长：请选择幻灯片放映</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>放映时长：%1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>幻灯片放映“%1”中没有可适应音乐的图片。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>幻灯片放映“%1”中没有可读取的音乐。请先用“打开”按钮向其添加声音文件。</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>“%1”的音乐时长为 %2，但其 %3 张图片至少需要 %4：每张 3 秒（图片可设置的最短时间），加上 %5 秒的过渡。%6 未更改任何时间。</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>此音乐最多可容纳 %1 张图片；请删除图片或添加音乐。</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>音乐太短，连一张图片都容纳不下；请添加音乐。</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>要与音乐（%1）同时结束，“%3”的 %2 张图片每张将显示 %4 秒，超过时间列表提供的 30 秒。仍要为图片设置这些时间吗？</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>无法设置所有图片的时间。</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>请先选择要导出的幻灯片放映。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>幻灯片放映“%1”中没有要导出的图片。</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>幻灯片放映“%1”中的图片都无法读取（丢失或已损坏），因此没有可显示的图片。请添加可以打开的图片，然后再导出。</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>无法为每张图片设置运动。</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>将此相册中的图片添加到新幻灯片放映：</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>将此相册中的图片添加到“%1”：</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>使用相册</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>相册“%1”中没有可添加的图片%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>已将相册“%1”中的 1 张图片添加到幻灯片放映“%2”%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>已将相册“%1”中的 %n 张图片添加到幻灯片放映“%2”%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>幻灯片放映及其图片和音乐；双击图片可编辑</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>新建幻灯片放映</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>从放映中删除文件</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>按位置排序</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>按添加日期排序</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>按文件类型排序</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>保存当前幻灯片放映信息</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>旧放映</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>新建幻灯片放映</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>新幻灯片放映说明</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>新建放映</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>所有图片文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>幻灯片放映显示图片（如 JPG、PNG、GIF、TIF 或 BMP）并播放音乐（WAV、MP3、WMA、MID 或 RMI）；此文件两者都不是</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>无法将其作为图片读取（%1）</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>添加到幻灯片放映</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>在向新幻灯片放映添加图片或音乐之前，请在“新建幻灯片放映：”下为其输入名称。</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>请在“选择幻灯片放映：”下选择一个幻灯片放映，或单击“新建放映”创建一个，然后向其添加图片或音乐。</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>此文件未添加到幻灯片放映“%1”：
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>这些文件未添加到幻灯片放映“%1”：
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>保存前必须输入幻灯片放映名称和说明。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>要删除此幻灯片放映 - %1 吗？</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>要从幻灯片放映 %2 中删除此照片或音乐 - %1 吗？</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>要从幻灯片放映 - %2 中删除 - %1 吗？</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>要删除幻灯片放映 - %1 中的所有图片吗？如果正在新建幻灯片放映，请先以新名称保存再删除。</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>运行放映</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>请选择要运行的幻灯片放映：在“选择幻灯片放映：”下选择，或在幻灯片放映列表中单击它，然后单击“运行放映”。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>幻灯片放映“%1”中还没有图片。请用“打开”按钮添加图片，然后单击“运行放映”。</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>幻灯片放映设置</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>选择幻灯片放映：</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>选择幻灯片放映</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>选择幻灯片放映或输入新幻灯片放映的名称</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>新建幻灯片放映：</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>新建幻灯片放映</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>输入新幻灯片放映的名称</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>幻灯片放映说明：</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>幻灯片放映说明</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>输入幻灯片放映说明</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>保存新幻灯片放映</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>播放幻灯片放映</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>显示所有幻灯片放映，停止音乐</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>使用相册...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>将相册中的图片添加到此幻灯片放映</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>选择图片显示秒数：</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>图片显示秒数</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>选择照片显示时间</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>选择过渡：</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>过渡</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>选择照片之间的过渡效果</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>选择幻灯片放映窗口的大小</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>屏幕的 25%</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>屏幕的 50%</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>屏幕的 75%</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>屏幕的 100%</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D 或 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>选择显示照片的物体</translation>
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
        <translation>球体</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>设置背景颜色</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>设置背景或相框颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>内框</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>外框</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>选择背景、内框或外框，设置颜色和大小。</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>内框大小</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>选择相框大小</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>外框大小</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>拉伸照片</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>将图片拉伸到窗口大小</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>所选图片的预览</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>幻灯片表无法容纳%1。</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>Ken Burns 字段</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>精确的显示时间</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>智能相册</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>保存的搜索；双击可列出当前匹配的图片</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>保存的搜索</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>智能相册 %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>智能相册 %1：%n 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>重命名智能相册</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>智能相册的新名称：</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>删除智能相册</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>要删除智能相册“%1”吗？其中的图片保留在原处。</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>图库仍在打开中：请稍后再次打开智能相册 %1。</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>无法搜索智能相册 %1：%2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 不是智能相册列表</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>智能相册需要一个名称</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>没有智能相册“%1”</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>已有智能相册“%1”</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>智能相册文件未打开</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>无法读取 %1，也无法将其移到一旁</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>邮件服务器 %1 的应答不像 SMTP 服务器：%2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>邮件服务器 %1 发送的应答行数过多。</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>邮件服务器 %1 拒绝了%2：%3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>问候</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1中含有换行符。</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>邮件服务器 %1 拒绝了用户名或密码（%2）。</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>邮件服务器 %1 不提供本程序支持的登录方式（它提供 %2）。</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>发件人地址</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>收件人地址</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>邮件没有收件人：请在“收件人”中输入地址。</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>邮件服务器 %1 现在不接收邮件：%2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>安全连接</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>邮件服务器 %1 接收最大 %2 KB 的邮件；此邮件为 %3 KB。</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>发件人 %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>收件人 %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>邮件服务器 %1 拒绝了该邮件：%2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>没有可写入扩展名 %1 的编解码器</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>无法编码图片：%1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>没有要写入的图片</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>未保留上一步</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>更改的区域与上一步不符</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知故障</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>无法写入快照</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>相机拍摄窗口</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>相机工具</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>启动相机</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>启动或停止相机</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>拍摄快照</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>选择分辨率</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>前置或后置相机</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> 前置或后置相机 </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>前置</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>使用前置相机</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>后置</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>使用后置相机</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>将所选快照保存为图片文件</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>将每张快照保存到文件夹</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>在此选择要编辑的照片</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>相机窗口帮助</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>实时画面和快照</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>实时画面</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>相机实时画面</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>相机看到的画面</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>拍摄的图片；选择一张以保存</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>正在保存快照</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>已写入的图片</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>将缩略图中的照片保存到文件夹</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>任意名称</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>停止相机</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>快照 %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>没有可拍摄的画面：请先启动相机。</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>已拍摄 %1。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>没有可保存的快照：未找到可拍摄的相机。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>还没有快照：未找到可拍摄的相机。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>没有可保存的快照：请单击“启动相机”，然后单击“缩略图”拍摄一张。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>还没有快照：请单击“启动相机”，然后单击“缩略图”拍摄一张。</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>没有可保存的快照：请单击“缩略图”拍摄一张。</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>还没有快照：请单击“缩略图”拍摄一张。</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>请在列表中选择一张快照，然后单击“保存”。</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>将缩略图中的照片保存到文件夹</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>将缩略图中的所有照片保存到所选文件夹</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>相机拍摄窗口中有 1 张快照未保存。要将其保存到文件夹吗？</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>相机拍摄窗口中有 %1 张快照未保存。要将它们保存到文件夹吗？</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>将未保存的快照保存到所选文件夹</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 已成功保存。</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>已将 %1 张图片保存到 %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>%2 张图片中有 %1 张无法保存。</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>这些图片无法保存：
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>然后“选择”会将相机的画面放入编辑器。</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>电子邮件设置</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>邮件帐户：每个帐户接收邮件和发送邮件所用的服务器</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>邮件服务器设置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>添加电子邮件帐户 </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>编辑电子邮件帐户 </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>保存电子邮件帐户 </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>删除电子邮件帐户 </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>下一个电子邮件帐户 </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>上一个电子邮件帐户 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>选择接收电子邮件的地址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>关闭电子邮件设置窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>电子邮件设置帮助</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>密码保存位置</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>当系统密钥环运行时，密码存入其中，“选项”窗口会将其保留在那里</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>简单登录</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>POP3 设置</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>您的电子邮件地址：</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>输入电子邮件地址</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>将电子邮件地址添加到用户帐户</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>电子邮件帐户名称：</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>输入电子邮件帐户的名称</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>接收邮件服务器（POP）：</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>输入电子邮件帐户的 POP（接收）服务器地址 - 单击“转到”可按服务商从列表中选择</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>单击“转到”可按服务商从列表中选择</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>用于接收电子邮件的逻辑端口</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>POP 端口</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>大多数情况下使用</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>使用 SSL 连接</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>也向不提供安全连接的 POP3 和 SMTP 服务器发送用户名和密码（网络上的任何人都能读取）。关闭时将拒绝此类登录</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>允许未加密登录</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>用户帐户：</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>名称或电子邮件地址 - 必须与服务商的用户 ID 一致</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>输入密码 - 如果只更改密码，请单击“编辑”按钮</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>POP 密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>显示或隐藏密码</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>显示 POP 密码</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>邮件服务器列表</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>SMTP 设置</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>发送邮件服务器（SMTP）：</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>输入电子邮件帐户的 SMTP（发送）服务器地址 - 单击“转到”可按服务商从列表中选择</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>用于发送电子邮件的逻辑端口</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP 端口</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>大多数情况下使用简单登录</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>帐户：</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>与服务商电子邮件或用户 ID 一致的电子邮件地址或用户 ID</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>SMTP 帐户</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP 密码</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>显示 SMTP 密码</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>无法将邮件帐户保存在 %1 中：%2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>无法读取邮件帐户文件 %1（%2）。帐户从空白开始，且不会覆盖该文件。</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>无法读取邮件帐户文件 %1（%2）。已将其保留为 %3；帐户从空白开始。</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>没有可用的系统密钥环。</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>“选项”设置为不将电子邮件密码保存在系统密钥环中。</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>密码仅经过混淆（未加密）保存在 %1 中，该文件只有您可以读取。</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>无法保存含有这些字符的密码：%1（没有系统密钥环时，无法保存空格、` 和 \ 以及纯 ASCII 以外的字母）。</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>要删除此电子邮件帐户吗？</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>要删除电子邮件帐户“%1”吗？</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的名称。</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的 POP3 服务器地址。</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>必须输入用户帐户名称（通常是电子邮件帐户的电子邮件地址）。</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>必须输入 POP 用户帐户的密码。</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的电子邮件地址。</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的 SMTP 服务器地址。</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的用户帐户。</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>必须输入电子邮件帐户的密码。</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>网页</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>文本</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>未说明类型的数据</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>从互联网获取照片和多媒体文件</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>互联网工具</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>选择要查看或编辑的照片</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>在线照片列表，选择或输入新的正确 URL 后按 Enter</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>视图的背景颜色</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>暗灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>在互联网上查看照片帮助</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>保存的地址</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>单击地址即可显示；按 Delete 将其从列表中删除</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>下载的图片</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>旋转立方体上的下载图片</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>无法保存地址列表：%1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>无法将下载内容保存到“%1”。</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>无法下载 %1 上的图片。%2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>地址 %1 未提供图片：服务器发送的是%2。</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>地址 %1 未提供图片：服务器发送的是%2（%3）。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>下载已取消：%1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>组维护</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>用于对整理器记录进行分类的组</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>组工具</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>添加新组</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>编辑组信息</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>保存组信息</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>删除组信息</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>所有组及其名称、说明和创建日期；双击单元格可编辑</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>输入组的名称</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>输入组的说明</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>组的创建时间（年、月、日、时间）</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>无法读取组文件“%1”（%2），也无法将其移到一旁。Orvane 暂时使用默认组，且不更改该文件。</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>无法读取组文件“%1”（%2）。已将其保留为“%3”，Orvane 以默认组新建组表。</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>无法打开组：%1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>无法将组保存到“%1”：%2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>无法将组“%1”的相册和列表移到“%2”：%3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>整理器正在使用此组。无法删除此组。</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>要删除组“%1”吗？</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane 帮助</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>帮助工具</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>上一个帮助主题</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>下一个帮助主题</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>双击可放大文字</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>选择帮助主题</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>帮助：%1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>关闭目录</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>消息窗口</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>云 / 电子邮件</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 Windows 版</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 Linux 版</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>状态：当前文件夹、图片、相册或幻灯片放映</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>未读取设置文件“%1”：%2。Orvane 使用默认设置。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>无法保存选项：%1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>打开图片以查看，或添加到收藏夹或幻灯片放映</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>为选项卡功能打开照片或多媒体文件</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>查看上一张照片</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>查看下一张照片</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>撤销上一次编辑</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>将当前照片保存到收藏夹</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>将编辑永久保存到照片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>打印照片</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>设置 Orvane 选项</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>删除照片、整理器中的照片或幻灯片放映中的照片</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>将照片发送给局域网上的其他用户</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>为照片整理器或收藏夹创建组</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>用电子邮件发送照片</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>加载互联网上的照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>用设备相机拍照</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>将相册上传到 Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>将照片上传到 Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>将照片上传到 Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Orvane 帮助</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>从相机、手机或存储卡导入...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>从相机、手机或存储卡导入照片</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>当前选项卡的菜单</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>正在打开图片</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>正在读取图片</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>选项卡</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>打印图片、收藏夹和幻灯片放映选择</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>打印内容</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>打印页面</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>整个可打印页面；其上的图片显示打印位置</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>纸上的图片</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>照片在纸上的位置</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>水平大小或位置</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>选择照片在纸上的大小或位置，以移动或放大</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>垂直大小或位置</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>选择</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> 选择 </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>滑块更改图片的大小</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>滑块在纸上移动图片</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>输入图片标题</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>打印在图片上方</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>输入图片说明</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>打印在图片下方</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>输入图片标题：</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>输入图片说明：</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>列出其图片的相册</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>选择相册：</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>单击“确定”打印收藏图片列表</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>幻灯片放映选择</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>列出其图片和音乐的幻灯片放映</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>选择要打印列表的幻灯片放映：</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>单击“确定”打印幻灯片放映的图片和音乐列表</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>双击上方字段以选择要打印的幻灯片放映。</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>已打印的作业进度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>打印照片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>关闭照片打印窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>打印照片帮助</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>按打印效果显示页面</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>没有要打印的图片：请先在编辑器中打开一张图片。</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 的图片</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>%1 说明</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>正在打印第 %1 页，共 %2 页...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>没有要打印的图片。</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>没有要打印的相册。请先在“整理”选项卡中创建相册。</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>相册“%1”中没有要打印的图片。</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>没有要打印的幻灯片放映。请先在“幻灯片放映”选项卡中创建幻灯片放映。</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>幻灯片放映“%1”中没有要打印的图片或音乐。</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>停止打印</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>打印已取消。</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>已将 1 页打印到 %1。</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>已将 %1 页打印到 %2。</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>已打印 1 页。</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>已打印 %1 页。</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>这些图片无法读取，已打印为空框：
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>下次启动时不显示启动提示。</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>3D 幻灯片放映</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>3D 幻灯片放映 %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>球体</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>在旋转的%1上播放幻灯片放映。随时按 Esc 键结束；显示完最后一张图片后，按任意键结束。</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>3D 幻灯片放映图片</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>旋转的%1上的放映图片</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>过渡进度</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>幻灯片放映 - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>幻灯片放映 %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>播放幻灯片放映。随时按 Esc 键结束；显示完最后一张图片后，按任意键或单击结束。</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>幻灯片放映图片</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>正在显示的图片；双击可在原始大小和拉伸至窗口之间切换</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>过渡进度</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>结束幻灯片放映</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>选择收藏夹或幻灯片放映</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>选择一个相册，然后单击“选择”</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>整理器中的相册，每行三个；双击一个即可选择</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>输入收藏夹的文件名：</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>输入收藏夹的文件名</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>将所选相册设为当前相册</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>关闭而不选择</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>选择收藏夹文件</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane 选项</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>选项页</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>无法读取设置文件“%1”（%2）。Orvane 使用默认设置，在您确认选项之前不更改该文件。</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane 将在下次启动时使用所选语言。</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>选择启动时的缩略图文件夹</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>选择移动设备照片传输文件夹</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>将 Favorites.cds 保存到公共文件夹以传输相册</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>还没有可复制的相册：“%1”不存在。</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>无法复制相册：%1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>无法查找其他计算机：此 Orvane 副本不支持计算机之间的传输。</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>本地网络上的其他计算机将看到您的用户名，并可以向您提供照片和文件。要查找本地网络上的计算机吗？</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>用于接收文件的文件夹“%1”不存在且无法创建。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>文件 %1 已存在。要替换该文件吗？</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>选择备份副本所在的文件夹</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>正在复制文件</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> 个文件未复制。</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>备份已停止：%1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> 个文件已复制。</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>这些表无法读取，未复制：
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>在文件夹中选择要从中恢复的备份副本</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>CDS 文件</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> 未恢复任何内容。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>未恢复任何内容，您的表保持不变。这些备份副本无法读取：
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>这些备份副本未恢复：
%1
请先打开一次创建该表的窗口（EMailCfg.cds 对应“电子邮件设置”），然后再次恢复。</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> 在 %1 中未找到备份副本。</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> 部分文件已恢复。</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>恢复已停止：%1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> 个文件已恢复。</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>在对话框中选择%1</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>选择窗口样式</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>启动时的缩略图文件夹：</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>启动时以缩略图显示的文件夹：双击以选择</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>缩略图文件夹</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>启动时的幻灯片放映：</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>启动时选择的幻灯片放映</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>启动时的相册：</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>启动时选择的相册</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>将手机照片保存到文件夹：</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>用于保存从其他计算机接收的照片和文件的文件夹：双击以选择</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>接收文件的文件夹</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>自动将传输的文件保存到上述位置</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>其他计算机</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>在网络上找到的运行 Orvane 的其他计算机</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>重新查找运行 Orvane 的其他计算机</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>其他计算机：</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>输入其他用户可见的用户名</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>相册列表计数</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>视频列表计数</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>音乐列表计数</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>相册/视频/音乐列表计数</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>将收藏夹复制到用于上传共享的文件夹：</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>双击以将相册副本保存到您共享的文件夹</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>收藏夹副本所在的文件夹</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>启动时不显示快速入门窗口。</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>选择打印输出的字号：</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>选择 JPG 保存质量：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>Orvane 窗口使用的语言，下次启动时生效</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>双击文件夹字段可打开对话框进行选择。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>发件人地址：</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>收件人电子邮件地址 %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>收件人电子邮件地址：</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>自动用上述地址填写收件人电子邮件地址</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>选择接收时读取的电子邮件数</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>使用水平网格线</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>使用垂直网格线</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>备份或恢复所有文件</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> 备份或恢复所有文件 </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>备份所有 Orvane 文件</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>将所有 Orvane 表复制到您选择的文件夹</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>恢复所有 Orvane 文件</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>用您选择的文件夹中的副本替换 Orvane 表</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>选择“备份”或“恢复”，然后按“确定”并选择副本所在的文件夹。</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> 本地网络 </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>查找本地网络上的计算机</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>关闭时：只查找本计算机上的其他 Orvane 副本</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>确认每台新计算机的代码</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>与本地网络上的计算机之间的传输，需在两台计算机上确认相同的代码后才开始</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>云应用程序密钥</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> 云应用程序密钥 </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>%1 密钥：</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>您从 %1 获得的应用程序密钥（客户端 ID）</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>%1 密钥密文：</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>您从 %1 获得的应用程序密文</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>电子邮件密码</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> 电子邮件密码 </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>将电子邮件密码保存在系统密钥环中</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>当桌面运行密钥环时，密码保存在其中，而不是保存在 EMailCfg.cds 中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>保存选项卡的选项或运行备份/恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>关闭选项窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>选项帮助</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>图库文件夹</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>图库所管理图片的文件夹：显示并可搜索其星级、颜色标记和标签</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>图库文件夹：</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>将文件夹添加到图库（立即读取其中的图片）</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>从图库中移除所选文件夹（图片及其中的标记保留不变）</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>标记和标签保存在图片文件中；图库会重新找到它们。</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>选择要添加到图库的文件夹</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>找不到文件夹 %1。</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>要从图库中移除 %1 吗？

图片保留在原处，其标记和标签也保留。</translation>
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
        <translation>传输进度</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>传输进度百分比</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>取消传输</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>正在停止 %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>停止 %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>正在停止：%1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>从其他计算机或设备发送的照片</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>与另一台计算机配对</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>此文件名没有对应的图片格式</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>收到的照片工具</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>将所选照片保存到文件夹</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>将所有照片保存到文件夹</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>在此选择要编辑的照片</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>从其他计算机发送的照片帮助</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>将照片添加到缩略图</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>收到的照片</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>列表中所选的照片</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>收到的照片</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>收到的照片，最新的在最后</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>无法在计算机之间传输：%1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>正在接收 %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 已取消。</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>另一台计算机取消了 %1 的接收。</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对代码</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>另一台计算机想与本机交换照片。

它是否显示代码 %1？

仅当两台计算机显示相同代码时才回答“是”。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>两台计算机显示相同的代码</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>代码不同，或者您并未发起此请求</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>另一台计算机在确认代码之前停止了配对；未配对。</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>计算机之间的传输</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>无法将收到的包保存为 %1。</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>正在添加收到的照片</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 已取消；未添加任何内容。</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>无法添加收到的照片：%1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>已添加收到的照片。</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>将缩略图中的照片保存到文件夹</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>无法将照片保存为 %1：%2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 已成功保存。</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>将缩略图中的所有照片保存到所选文件夹</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>任意名称</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>这些照片无法保存：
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
        <translation>无法将其移到一旁，因此保持原样；现在所做的更改不会保存。</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>已将其保留为“%1”。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>整理器</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>无法读取整理器文件“%1”（%2）。%3 已新建一个空的整理器。</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>无法读取这些幻灯片放映文件：%1。%2 已新建空表。</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>它们保持原样，不会被覆盖。</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>已将它们保留为 %1。</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>无法将其移到一旁，因此保持原样。</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>无法读取邮件帐户文件“%1”（%2）。%3 帐户从空白开始。</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>无法读取邮件帐户：%1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>无法保存图库的文件夹：%1</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>无法打开图库：%1。仍会从图片中读取标记和标签，并写入图片。</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>无法打开表文件“%1”：文件不存在</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>无法打开表文件“%1”：%2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>文件太大（%1 字节；表文件最多 %2 MB）</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>无法写入表文件“%1”：无法将该处无法读取的文件移到一旁</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>数据包太大（%1 字节；表最多 %2 MB）</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>字段定义没有名称</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>字段“%1”的类型“%2”不受支持</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>字段“%1”的宽度“%2”无效</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>不是表文件（没有 DATAPACKET 元素）</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>缺少字段定义</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>表没有字段</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>第 %1 行：“%2”不是字段“%3”的有效值</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>无法读取表文件“%1”：%2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>表太大，无法写入：表文件最多 %1 MB，其 %3 行中只有 %2 行能容纳</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>表文件“%1”在读取后已被其他程序更改；未覆盖该文件，此处所做的更改也无法保存在其旁边</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>表文件“%1”在读取后已被其他程序更改；未覆盖该文件，此处所做的更改已保存在“%2”中</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>字段“%1”的文字太长（%2 个字符）</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>无法写入表文件“%1”：%2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>它有 %1 个字段，而不是 %2 个</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>字段 %1 是“%2”，而不是“%3”</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>其字段与要替换的表的字段不符</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1：这里没有要替换的%2</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>在所选标签下新建标签；缩略图中所选的图片将获得该标签</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>在所有带有所选标签的图片中重命名该标签</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>从所有带有所选标签的图片中移除该标签</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>标签树</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>单击标签可显示其图片；将标签拖到另一个标签上可移动它，拖到缩略图上可为所选图片添加标签；将图片拖放到标签上可为其添加标签</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>正在写入标签</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>已写入更改后标签的图片</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1，%2 张图片</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1，%2 张图片</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新建标签</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>新标签的名称：</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>%1 下新标签的名称：</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>重命名标签</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>标签 %1 的新名称（在所有带有该标签的图片中）：</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>要从 %2 张图片中移除标签 %1 及其下的标签吗？将从文件本身中移除。</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>输入要添加到照片的文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>选择要添加到照片的字体</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>设置字号</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>选择字体颜色：</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>将文字添加到照片</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>启用将文字添加到照片</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>%1 图片</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 像素</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>无法读取的图片</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>已损坏的图片</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>文件已损坏：只能读取图片的一部分。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>无法读取文件（%1）。</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>无星级</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 星</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 星</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>已选用</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>已取消选用</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>未标记</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>已移除颜色标记</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>%1标记</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>标记已更改</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 张图片</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 张图片</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>标记已恢复</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>无法将标记写入 %1，也无法写入其旁边的附属文件：

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… 及其他 %1 个。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1（%2 写入附属文件：无法写入图片）</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>对所选图片设置%1</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>颜色标记</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>无颜色标记</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>选用</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>排除</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>取消标记</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>撤销标记</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>将上次更改的图片恢复为之前的标记</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 星</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 星</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>已选用</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>%1标记</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>不是可解码的图片</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>图片类型</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>选择要显示的图片类型</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>选择要显示的相册</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>选择要显示的幻灯片放映</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>正在加载缩略图</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>将缩略图中的照片保存到文件夹</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>已保存 %1。%2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>保存缩略图中的照片</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>已保存 %1。

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>查找相似图片</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>图库中与所选图片相似的图片，最相似的在前</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>查找重复项...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>图库图片中的副本组，以便每组只保留一张</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>拍摄日期时间线</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>返回此期间前后的月份或年份</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>每年拍摄的图片：%1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>每月拍摄的图片：%1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>每天拍摄的图片：%1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>按拍摄日期排列的图片</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>没有带日期的图片</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1：%2 张图片</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%2 至 %3 的 %1 年</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%2 至 %3 的 %1 个月</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%2 至 %3 的 %1 天</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1；已选择 %2，%3 张图片；用方向键选择，按 Enter 显示</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>无法打开传输端口：%1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>无法打开发现端口（%1 到 %2）：%3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>不查找其他计算机上的副本。</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>另一台计算机关闭了连接。</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>连接已关闭。</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>另一台计算机未及时应答。</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>未及时确认与另一台计算机的配对；未配对。</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>未确认配对。</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>另一位用户未确认配对代码。</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>另一个配对正在等待应答；请稍后再试。</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>另一台计算机应答的密码错误。</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>另一台计算机运行的程序版本与本机无法通信。</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>另一台计算机运行的不是本程序。</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>另一台计算机未表明其身份。</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>警告：另一台计算机（%1）出示的证书与您之前信任的不同。连接已拒绝；如果该计算机上的程序已重新安装，请重新配对。</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>不接受来自其他计算机的连接。</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>另一台计算机未出示证书。</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>另一台计算机发送了本程序无法理解的内容（%1）；连接已关闭。</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>另一台计算机拒绝了连接。</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>传输停滞，已停止。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>收到本程序不接受的内容；已拒绝。</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>已拒绝 %1 MB 的传输：超过了本程序接受的大小。</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>同时进行的传输太多。</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>无法在 %1 中写入收到的文件。</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>无法接收传输：%1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>传输到达时不完整，已丢弃：%1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>另一台计算机拒绝了传输：%1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>另一台计算机忽略了传输。</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>另一台计算机取消了传输。</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>离屏 OpenGL 需要应用程序的线程</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>无法创建 OpenGL 上下文</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>无法将离屏 OpenGL 表面设为当前</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>%1 的着色器无法编译：%2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>没有当前的 OpenGL 上下文</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 版本太旧（需要 3.0）</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>此处 OpenGL ES 无法绘制到浮点纹理</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 版本太旧（需要 3.0）</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>着色器无法编译：%1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>物体着色器无法编译：%1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>物体着色器无法链接：%1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>无法保存撤销步骤“%1”：%2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>未保存撤销步骤“%1”：%2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>无法删除撤销步骤“%1”：%2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>视频未打开</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>视频没有声音流</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>无法替换文件夹 %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>页面需要一个名称</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>无法在 %1 中创建文件夹</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>正在生成网页副本 - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>无法添加 %1：%2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>未打开压缩包。</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>不安全的条目名称：%1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 不是可读取的 zip 压缩包：%2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 不是可读取的 zip 压缩包。</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>压缩包中的条目太多（%1 个；最多 %2 个）。</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>压缩包中含有链接（%1）；不解压链接。</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>压缩包中含有文件夹（%1）；只接受文件。</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>压缩包中含有不安全的条目名称（%1）。</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>压缩包中含有加密的条目（%1）。</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>条目 %1 太大（%2 字节；最多 %3 字节）。</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>压缩包中的条目总计太大（超过 %1 字节）。</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>%1 KB 的压缩包将解压为 %2 MB，远超照片和媒体的压缩比（最多 %3 倍）；已作为损坏或有害内容拒绝。</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>无法从压缩包中读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>压缩包已损坏（%1）：%2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>条目 %1 包含的内容超过其声明的大小。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>压缩包已损坏（%1 比其声明的短）。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>条目 %1 会被写到 %2 之外。</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>无法写入 %1：已存在同名文件夹。</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>压缩包中没有 %1。</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>条目 %1 太大。</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>压缩包已损坏（%1）。</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>仅字节完全相同的文件</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>相同：尺寸或格式不同</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>副本：还包括重新压缩、裁剪、调亮的</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>相似图片</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 星</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>选用</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 个关键字</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>说明文字</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>无元数据</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>图片必须相似的程度</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>查找组</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>分组进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>取消分组</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>还没有组。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>上一组(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>下一组(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>保留此张(&amp;K)</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>保留所选图片，将其他图片移到回收站</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>正在查找副本...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>正在查找与 %1 相似的图片...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>（无法显示）</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>图片 %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>保留（建议）</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>保留 %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>日期未知</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1（不同）</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · 相差 %2 位</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>第 %1 组，共 %2 组：%3 张图片，字节完全相同</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>第 %1 组，共 %2 组：%3 张图片</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>未找到副本。</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>未移动任何文件：无法将副本的标记赋予 %1（%2）。</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 个文件已移到回收站，释放了 %2。</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 个文件已移到回收站，释放了 %2。</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 未移动：%2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>无法读取图库：%1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1（RAW）</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1，以前已导入</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>以前已导入：%1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>从相机、手机或存储卡导入</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>要从中导入的相机、手机或文件夹</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>未找到相机或手机</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>文件夹...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>从文件夹导入</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>存储卡、作为磁盘挂载的手机或任何含有图片的文件夹</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>仅新图片</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>略过以前导入的图片（灰色显示）</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>设备上的图片</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>按天排列，最新的在前；勾选要导入的图片</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>图片要放入的文件夹</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>文件夹模板</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>目标位置下的文件夹：{yyyy} {MM} {dd}、{yyyy-MM-dd}、{camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>名称模板</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>文件名：{name} 为相机上的名称，{date} {time}，{camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>第一张图片的存放位置</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>导入后从设备中删除</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>只删除已校验副本的图片；删除前会先询问您</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>相册“%1”</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>为导入创建相册</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>在以今天日期命名的相册中列出导入的图片</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>导入进度</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>已复制的字节占总数的比例</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>文件、字节和剩余时间</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>复制勾选的图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>停止导入；已复制的图片保留</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>关闭导入窗口</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>设备中的内容以及上次导入的结果</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>从文件夹导入</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>导入到</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>正在读取设备...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1：%2 个文件，%3 个是新的</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>没有目标文件夹</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>例如 %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>导入 %1 张</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>每个副本校验后，从 %2 中删除这 %1 张图片吗？</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在导入...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%2 个文件中的 %1 个，%4 中的 %3</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1，剩余约 %2 秒</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>失败：%1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>幻灯片放映图片</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>正在显示的图片以及到下一张的过渡</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>旋转图片</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>旋转 3D 物体上显示的图片</translation>
    </message>
</context>
</TS>
