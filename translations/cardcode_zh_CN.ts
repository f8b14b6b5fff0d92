<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>TFRMTEST</name>
    <message>
        <source>  T O :  c a r d c o d e  R F I D 轉 碼 工 具</source>
        <translation>  T O :  c a r d c o d e  R F I D 转 码 工 具</translation>
    </message>
    <message>
        <source>Z9機讀卡器輸入</source>
        <translation>Z9读卡器输入</translation>
    </message>
    <message>
        <source>ABA碼</source>
        <translation>ABA码</translation>
    </message>
    <message>
        <source>SOCA八碼</source>
        <translation>SOCA八码</translation>
    </message>
    <message>
        <source>可依客戶需求,客製調釋各種碼輸出記錄</source>
        <translation>可按客户需求,定制各种码的输出记录</translation>
    </message>
    <message>
        <source>base 3：輸入的數字，三進位</source>
        <translation>base 3：输入的数字，三进制</translation>
    </message>
    <message>
        <source>SOYAL門禁機</source>
        <translation>SOYAL门禁机</translation>
    </message>
    <message>
        <source>飛麒門禁機</source>
        <translation>飞麒门禁机</translation>
    </message>
    <message>
        <source>base 10：輸入的數字，十進位</source>
        <translation>base 10：输入的数字，十进制</translation>
    </message>
    <message>
        <source>使用專用讀卡器可快速連續輸入</source>
        <translation>用专用读卡器可快速连续输入</translation>
    </message>
    <message>
        <source>base N：輸入的數字，以右上小欄指定的進位表示</source>
        <translation>base N：输入的数字，以右上小框指定的进制表示</translation>
    </message>
    <message>
        <source>cardcode 開源專案 製作</source>
        <translation>cardcode 开源项目 制作</translation>
    </message>
    <message>
        <source>A8電腦簡易碼:</source>
        <translation>A8电脑简易码:</translation>
    </message>
    <message>
        <source>base 36：輸入的數字，三十六進位的電腦簡易碼</source>
        <translation>base 36：输入的数字，三十六进制的电脑简易码</translation>
    </message>
    <message>
        <source>base 36 電腦簡易碼</source>
        <translation>base 36 电脑简易码</translation>
    </message>
    <message>
        <source>A1手機碼:</source>
        <translation>A1手机码:</translation>
    </message>
    <message>
        <source>reversed：位元組反轉的 16 進位，手機 NFC App 讀出的卡號</source>
        <translation>reversed：字节倒序的十六进制，手机 NFC App 读出的卡号</translation>
    </message>
    <message>
        <source>reversed 16 進位</source>
        <translation>reversed 十六进制</translation>
    </message>
    <message>
        <source>統計:</source>
        <translation>统计:</translation>
    </message>
    <message>
        <source>轉換___次</source>
        <translation>转换___次</translation>
    </message>
    <message>
        <source>重覆___次</source>
        <translation>重复___次</translation>
    </message>
    <message>
        <source>有效___次</source>
        <translation>有效___次</translation>
    </message>
    <message>
        <source>A2反碼10D:</source>
        <translation>A2反码10D:</translation>
    </message>
    <message>
        <source>reversed 8H10D：位元組反轉後的 10 位十進位碼</source>
        <translation>reversed 8H10D：字节倒序后的 10 位十进制码</translation>
    </message>
    <message>
        <source>A3卡威門禁機:</source>
        <translation>A3卡威门禁机:</translation>
    </message>
    <message>
        <source>6H8D：低 24 位元的 8 位十進位碼</source>
        <translation>6H8D：低 24 位的 8 位十进制码</translation>
    </message>
    <message>
        <source>6H8D 八碼</source>
        <translation>6H8D 八码</translation>
    </message>
    <message>
        <source>A4反碼8D1:</source>
        <translation>A4反码8D1:</translation>
    </message>
    <message>
        <source>20 位元碼：8H10D 的最後 5 個 16 進位數字，8 位十進位</source>
        <translation>20 位码：8H10D 的最后 5 个十六进制数字，8 位十进制</translation>
    </message>
    <message>
        <source>20 位元八碼</source>
        <translation>20 位八码</translation>
    </message>
    <message>
        <source>A5反碼8D2:</source>
        <translation>A5反码8D2:</translation>
    </message>
    <message>
        <source>reversed 20 位元碼：位元組反轉後最後 5 個 16 進位數字，8 位十進位</source>
        <translation>reversed 20 位码：字节倒序后最后 5 个十六进制数字，8 位十进制</translation>
    </message>
    <message>
        <source>reversed 20 位元八碼</source>
        <translation>reversed 20 位八码</translation>
    </message>
    <message>
        <source>A6反推碼用:</source>
        <translation>A6反推码用:</translation>
    </message>
    <message>
        <source>反推碼：8H10D 的前 5 位與後 5 位各轉成 16 進位</source>
        <translation>反推码：8H10D 的前 5 位与后 5 位各转成十六进制</translation>
    </message>
    <message>
        <source>反推碼 16 進位</source>
        <translation>反推码十六进制</translation>
    </message>
    <message>
        <source>A7反推碼用:</source>
        <translation>A7反推码用:</translation>
    </message>
    <message>
        <source>反推碼：上一列 16 進位讀回的十進位</source>
        <translation>反推码：上一行十六进制读回的十进制</translation>
    </message>
    <message>
        <source>反推碼十進位</source>
        <translation>反推码十进制</translation>
    </message>
    <message>
        <source>卡號輸入：讀卡器或鍵盤輸入卡號後按 Enter</source>
        <translation>卡号输入：用读卡器或键盘输入卡号后按 Enter</translation>
    </message>
    <message>
        <source>卡號輸入</source>
        <translation>卡号输入</translation>
    </message>
    <message>
        <source>讀卡狀態：已輸入的卡號；超出 12 位 16 進位時顯示錯誤</source>
        <translation>读卡状态：已输入的卡号；超出 12 位十六进制时显示错误</translation>
    </message>
    <message>
        <source>讀卡狀態</source>
        <translation>读卡状态</translation>
    </message>
    <message>
        <source>輸入的數字,最多15碼 281474976710655</source>
        <translation>输入的数字,最多15位 281474976710655</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>8H10D：卡號低 32 位元的 10 位十進位碼 (ABA 碼)</source>
        <translation>8H10D：卡号低 32 位的 10 位十进制码 (ABA 码)</translation>
    </message>
    <message>
        <source>8H10D 十碼</source>
        <translation>8H10D 十位码</translation>
    </message>
    <message>
        <source>SOCA門禁機用的10碼</source>
        <translation>SOCA门禁机用的10位码</translation>
    </message>
    <message>
        <source>W26：設備碼 3 位, 卡號 5 位 (facility,card)</source>
        <translation>W26：设备码 3 位, 卡号 5 位 (facility,card)</translation>
    </message>
    <message>
        <source>W26 設備碼,卡號</source>
        <translation>W26 设备码,卡号</translation>
    </message>
    <message>
        <source>常用的碼數</source>
        <translation>常用的码</translation>
    </message>
    <message>
        <source>W34 / 5.5：高 16 位元:低 16 位元</source>
        <translation>W34 / 5.5：高 16 位:低 16 位</translation>
    </message>
    <message>
        <source>W34 5.5 碼</source>
        <translation>W34 5.5 码</translation>
    </message>
    <message>
        <source>唯讀組碼:唯讀卡號</source>
        <translation>只读组码:只读卡号</translation>
    </message>
    <message>
        <source>reversed 5.5：位元組反轉後的高,低 16 位元</source>
        <translation>reversed 5.5：字节倒序后的高,低 16 位</translation>
    </message>
    <message>
        <source>reversed 5.5 碼</source>
        <translation>reversed 5.5 码</translation>
    </message>
    <message>
        <source>門禁機管理用號碼</source>
        <translation>门禁机管理用号码</translation>
    </message>
    <message>
        <source>輸入長度：卡號文字的位元組數</source>
        <translation>输入长度：卡号文字的字节数</translation>
    </message>
    <message>
        <source>輸入長度</source>
        <translation>输入长度</translation>
    </message>
    <message>
        <source>base N：右方各欄以此進位表示，2 到 36</source>
        <translation>base N：右边各栏以此进制表示，2 到 36</translation>
    </message>
    <message>
        <source>base N 的進位</source>
        <translation>base N 的进制</translation>
    </message>
    <message>
        <source>轉換記錄：每張卡一列，重覆的卡會回報並刪除</source>
        <translation>转换记录：每张卡一行，重复的卡会报告并删除</translation>
    </message>
    <message>
        <source>轉換記錄</source>
        <translation>转换记录</translation>
    </message>
    <message>
        <source>記錄:</source>
        <translation>记录:</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>讀卡轉換</source>
        <translation>读卡转换</translation>
    </message>
    <message>
        <source>UHF轉換</source>
        <translation>UHF转换</translation>
    </message>
    <message>
        <source>加我LINE</source>
        <translation>加我LINE</translation>
    </message>
    <message>
        <source>網址</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>離開</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>手機APP讀出的數字:</source>
        <translation>手机APP读出的数字:</translation>
    </message>
    <message>
        <source>反碼10D:  </source>
        <translation>反码10D:  </translation>
    </message>
    <message>
        <source>卡威門禁機:</source>
        <translation>卡威门禁机:</translation>
    </message>
    <message>
        <source>反碼8D1:</source>
        <translation>反码8D1:</translation>
    </message>
    <message>
        <source>反碼8D2:</source>
        <translation>反码8D2:</translation>
    </message>
    <message>
        <source>反推碼用:</source>
        <translation>反推码用:</translation>
    </message>
    <message>
        <source>電腦簡易碼:</source>
        <translation>电脑简易码:</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source>來源</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>行</source>
        <translation>行</translation>
    </message>
    <message>
        <source>輸入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>狀態</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>讀法</source>
        <translation>读法</translation>
    </message>
    <message>
        <source>標記</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>已轉換</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>超出範圍</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>不是數字</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>有歧義</source>
        <translation>有歧义</translation>
    </message>
    <message>
        <source>整數</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>場碼,卡號 (只知低24位元)</source>
        <translation>设备码,卡号 (只知低24位)</translation>
    </message>
    <message>
        <source>兩段5碼 (只知低32位元)</source>
        <translation>两段5位 (只知低32位)</translation>
    </message>
    <message>
        <source>由千分位分隔的數字讀出</source>
        <translation>由千位分隔的数字读出</translation>
    </message>
    <message>
        <source>樣本卡:主視窗沒有輸入或超出範圍時轉換的預設卡號,可能不是刷卡</source>
        <translation>样本卡:主窗口没有输入或超出范围时转换的默认卡号,可能不是刷卡</translation>
    </message>
    <message>
        <source>重覆 %1 (就此寫法所知)</source>
        <translation>重复 %1 (就此写法所知)</translation>
    </message>
    <message>
        <source>重覆 %1</source>
        <translation>重复 %1</translation>
    </message>
    <message>
        <source>衝突 %1 (%2)</source>
        <translation>冲突 %1 (%2)</translation>
    </message>
    <message>
        <source>每種門禁格式都相同</source>
        <translation>每种门禁格式都相同</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>卡號16進位</source>
        <translation>卡号十六进制</translation>
    </message>
    <message>
        <source>ABA碼</source>
        <translation>ABA码</translation>
    </message>
    <message>
        <source>SOCA八碼</source>
        <translation>SOCA八码</translation>
    </message>
    <message>
        <source>SOYAL門禁機</source>
        <translation>SOYAL门禁机</translation>
    </message>
    <message>
        <source>飛麒門禁機</source>
        <translation>飞麒门禁机</translation>
    </message>
    <message>
        <source>手機APP讀出的數字</source>
        <translation>手机APP读出的数字</translation>
    </message>
    <message>
        <source>反碼10D</source>
        <translation>反码10D</translation>
    </message>
    <message>
        <source>卡威門禁機</source>
        <translation>卡威门禁机</translation>
    </message>
    <message>
        <source>反碼8D1</source>
        <translation>反码8D1</translation>
    </message>
    <message>
        <source>反碼8D2</source>
        <translation>反码8D2</translation>
    </message>
    <message>
        <source>反推碼用16進位</source>
        <translation>反推码十六进制</translation>
    </message>
    <message>
        <source>反推碼用10進位</source>
        <translation>反推码十进制</translation>
    </message>
    <message>
        <source>W26場碼</source>
        <translation>W26设备码</translation>
    </message>
    <message>
        <source>W26卡號</source>
        <translation>W26卡号</translation>
    </message>
    <message>
        <source>W26韋根框</source>
        <translation>W26韦根帧</translation>
    </message>
    <message>
        <source>W34韋根框</source>
        <translation>W34韦根帧</translation>
    </message>
    <message>
        <source>有歧義:卡號 %1 (寫成 %2) 或場碼,卡號 %3 (寫成 &quot;%3&quot;)</source>
        <translation>有歧义:卡号 %1 (写成 %2) 或设备码,卡号 %3 (写成 &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>卡號欄不明</source>
        <translation>卡号列不明</translation>
    </message>
    <message>
        <source>飛麒兩段5碼 (只知低32位元)</source>
        <translation>飞麒两段5位 (只知低32位)</translation>
    </message>
    <message>
        <source>讀成16進位 (含A–F的8、10或14位數)</source>
        <translation>按16进制读取 (含A–F的8、10或14位)</translation>
    </message>
    <message>
        <source>符合多張卡 %1 (就此寫法所知,不算重覆)</source>
        <translation>符合多张卡 %1 (就此写法所知,不算重复)</translation>
    </message>
    <message>
        <source>第 %1 欄</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>第 %1 欄「%2」</source>
        <translation>第 %1 列“%2”</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>清單的表頭沒有「%1」這一欄;它的欄位是 %2</source>
        <translation>清单的表头没有“%1”这一列;它的列是 %2</translation>
    </message>
    <message>
        <source>%1韋根框</source>
        <translation>%1韦根帧</translation>
    </message>
    <message>
        <source>7位元組UID (56位元):各格式取後4位元組 %1;只送4位元組的讀卡機常送前4位元組 %2 (十進位 %3),或串接標記88加前3位元組 %4 (十進位 %5)</source>
        <translation>7字节UID (56位):各格式取后4字节 %1;只送4字节的读卡器常送前4字节 %2 (十进制 %3),或级联标记88加前3字节 %4 (十进制 %5)</translation>
    </message>
    <message>
        <source>可讀的寫法:卡號 (0012345678、$BC614E、00BC614E)、場碼,卡號 (188,24910)、兩段5碼 (00188:24910)、飛麒兩段5碼 (20065,48128)、千分位 (12,345,678)、卡上印的16進位 (0A004D7603、04A3C6CAE26180)</source>
        <translation>可读的写法:卡号 (0012345678、$BC614E、00BC614E)、设备码,卡号 (188,24910)、两段5位 (00188:24910)、飞麒两段5位 (20065,48128)、千位分隔 (12,345,678)、卡上印的16进制 (0A004D7603、04A3C6CAE26180)</translation>
    </message>
    <message>
        <source>有歧義:清單裡同樣 %1 位的卡號多半是含A–F的16進位,這一個可能是16進位卡號 %2 (寫成 $%3) 或十進位卡號 %4</source>
        <translation>有歧义:清单里同样 %1 位的卡号多半是含A–F的16进制,这一个可能是16进制卡号 %2 (写成 $%3) 或十进制卡号 %4</translation>
    </message>
    <message>
        <source>清單沒有第 %1 欄;它最多只有 %2 欄</source>
        <translation>清单没有第 %1 列;它最多只有 %2 列</translation>
    </message>
    <message>
        <source>這一列的欄位比表頭多,對不上表頭,卡號欄不確定 (卡號含逗號時請加引號)</source>
        <translation>这一行的字段比表头多,对不上表头,卡号列不确定 (卡号含逗号时请加引号)</translation>
    </message>
    <message>
        <source>有歧義:讀卡機的兩段5碼 (4H+4H,卡號低32位元 %1,寫成 %2) 或飛麒兩段5碼 (卡號低32位元 %3,寫成 %4)</source>
        <translation>有歧义:读卡器的两段5码 (4H+4H,卡号低32位 %1,写成 %2) 或飞麒两段5码 (卡号低32位 %3,写成 %4)</translation>
    </message>
    <message>
        <source>合計列,不是卡號</source>
        <translation>合计行,不是卡号</translation>
    </message>
    <message>
        <source>場碼欄是空的:%1 只是W26卡號,不知場碼,未轉換</source>
        <translation>场码列是空的:%1 只是W26卡号,不知场码,未转换</translation>
    </message>
    <message>
        <source>場碼欄的 %1 與這張卡的場碼 %2 不合,未轉換</source>
        <translation>场码列的 %1 与这张卡的场码 %2 不符,未转换</translation>
    </message>
    <message>
        <source>表頭之上的標題,不是卡號</source>
        <translation>表头之上的标题,不是卡号</translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchTableModel</name>
    <message>
        <source>排序中…</source>
        <translation>排序中…</translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchTableView</name>
    <message>
        <source>欄位</source>
        <translation>列</translation>
    </message>
    <message>
        <source>匯出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV (匯入門禁軟體) (*.csv);;Excel 活頁簿 (.xlsx) (*.xlsx)</source>
        <translation>CSV (导入门禁软件) (*.csv);;Excel 工作簿 (.xlsx) (*.xlsx)</translation>
    </message>
    <message>
        <source>無法寫入「%1」:%2</source>
        <translation>无法写入“%1”:%2</translation>
    </message>
    <message numerus="yes">
        <source>正在匯出 %n 列到「%1」…</source>
        <translation>
            <numerusform>正在导出 %n 行到“%1”…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>記憶體不足,無法複製這 %n 列;請改用匯出</source>
        <translation>
            <numerusform>内存不足,无法复制这 %n 行;请改用导出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>記憶體不足,無法匯出這 %n 列;檔案沒有寫入</source>
        <translation>
            <numerusform>内存不足,无法导出这 %n 行;文件没有写入</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchWindow</name>
    <message>
        <source>批次轉換 - RFID 轉碼工具</source>
        <translation>批量转换 - RFID 转码工具</translation>
    </message>
    <message>
        <source>刷卡或輸入卡號:</source>
        <translation>刷卡或输入卡号:</translation>
    </message>
    <message>
        <source>讀卡機刷卡即加入一列;也可貼上整份清單 (Ctrl+V)</source>
        <translation>读卡器刷卡即加入一行;也可粘贴整个列表 (Ctrl+V)</translation>
    </message>
    <message>
        <source>讀取中:%p%</source>
        <translation>读取中:%p%</translation>
    </message>
    <message>
        <source>批次</source>
        <translation>批量</translation>
    </message>
    <message>
        <source>開啟檔案</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>開啟檔案…</source>
        <translation>打开文件…</translation>
    </message>
    <message>
        <source>依卡號欄開啟…</source>
        <translation>按卡号列打开…</translation>
    </message>
    <message>
        <source>開啟一份表格,先選出卡號在哪一欄</source>
        <translation>打开一份表格,先选出卡号在哪一列</translation>
    </message>
    <message>
        <source>貼上清單</source>
        <translation>粘贴列表</translation>
    </message>
    <message>
        <source>取用主視窗記錄</source>
        <translation>取用主窗口记录</translation>
    </message>
    <message>
        <source>最近的記錄</source>
        <translation>最近的记录</translation>
    </message>
    <message>
        <source>開啟最近的記錄…</source>
        <translation>打开最近的记录…</translation>
    </message>
    <message>
        <source>清空記錄…</source>
        <translation>清空记录…</translation>
    </message>
    <message>
        <source>最近的記錄…</source>
        <translation>最近的记录…</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>匯出…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>欄位</source>
        <translation>列</translation>
    </message>
    <message>
        <source>只顯示需注意的列</source>
        <translation>只显示需注意的行</translation>
    </message>
    <message>
        <source>重覆、衝突、有歧義、未轉換的列與樣本卡</source>
        <translation>重复、冲突、有歧义、未转换的行与样本卡</translation>
    </message>
    <message>
        <source>移除樣本卡</source>
        <translation>移除样本卡</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>開啟卡號清單</source>
        <translation>打开卡号列表</translation>
    </message>
    <message>
        <source>卡號清單 (*.txt *.csv);;所有檔案 (*)</source>
        <translation>卡号列表 (*.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>開啟卡號表格</source>
        <translation>打开卡号表格</translation>
    </message>
    <message>
        <source>表格 (*.csv *.txt);;所有檔案 (*)</source>
        <translation>表格 (*.csv *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>開啟最近的記錄</source>
        <translation>打开最近的记录</translation>
    </message>
    <message>
        <source>記錄 (*.txt)</source>
        <translation>记录 (*.txt)</translation>
    </message>
    <message>
        <source>沒有以前的記錄</source>
        <translation>没有以前的记录</translation>
    </message>
    <message>
        <source>清空記錄</source>
        <translation>清空记录</translation>
    </message>
    <message>
        <source>已匯出到 %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>卡號.csv</source>
        <translation>卡号.csv</translation>
    </message>
    <message>
        <source>共 %1 列:已轉換 %2、超出範圍 %3、不是數字 %4、有歧義 %5;重覆 %6、衝突 %7</source>
        <translation>共 %1 行:已转换 %2、超出范围 %3、不是数字 %4、有歧义 %5;重复 %6、冲突 %7</translation>
    </message>
    <message>
        <source>;符合多張卡 %1</source>
        <translation>;符合多张卡 %1</translation>
    </message>
    <message>
        <source>;卡號欄不明 %1</source>
        <translation>;卡号列不明 %1</translation>
    </message>
    <message numerus="yes">
        <source>刪除以前 %n 個工作階段的記錄檔?本次的記錄會保留。
%1</source>
        <translation>
            <numerusform>删除以前 %n 个会话的记录文件?本次的记录会保留。
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>這 %n 列還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)</source>
        <translation>
            <numerusform>这 %n 行还没有导出或复制。仍要清除?(它们仍保存在最近的记录中)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>匯出全部 %n 列 (所有欄位)</source>
        <translation>
            <numerusform>导出全部 %n 行 (所有列)</numerusform>
        </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>停止讀入清單;已加入的這份清單的列會再移除,掃描的卡號都保留</source>
        <translation>停止读入清单;已加入的这份清单的行会再移除,扫描的卡号都保留</translation>
    </message>
    <message numerus="yes">
        <source>已移除樣本卡 %n 列</source>
        <translation>
            <numerusform>已移除样本卡 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已刪除 %n 個記錄檔</source>
        <translation>
            <numerusform>已删除 %n 个记录文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已複製 %n 列</source>
        <translation>
            <numerusform>已复制 %n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::TColumnPicker</name>
    <message>
        <source>卡號在哪一欄 - %1</source>
        <translation>卡号在哪一列 - %1</translation>
    </message>
    <message>
        <source>第 %1 欄</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>清單的前幾行 (第一行若不是卡號,就當作表頭,不轉換):</source>
        <translation>列表的前几行 (第一行若不是卡号,就当作表头,不转换):</translation>
    </message>
    <message>
        <source>卡號在:</source>
        <translation>卡号在:</translation>
    </message>
    <message>
        <source>第 %1 欄「%2」</source>
        <translation>第 %1 列“%2”</translation>
    </message>
</context>
<context>
    <name>cardcode::TExportProgress</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>cardcode::TFRMTEST</name>
    <message>
        <source>關於 RFID 轉碼工具</source>
        <translation>关于 RFID 转码工具</translation>
    </message>
    <message>
        <source>RFID 轉碼工具 (cardcode) %1

把門禁卡號轉成門禁機、管理軟體與手機 App 使用的格式。
Converts RFID card numbers into the formats access-control devices expect.

授權 Licence: MIT
Qt %2</source>
        <translation>RFID 转码工具 (cardcode) %1

把门禁卡号转成门禁机、管理软件与手机 App 使用的格式。
Converts RFID card numbers into the formats access-control devices expect.

许可证 Licence: MIT
Qt %2</translation>
    </message>
    <message>
        <source>批次轉換中有 %1 列、UHF轉換中有 %2 個標籤</source>
        <translation>批量转换中有 %1 行、UHF转换中有 %2 个标签</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>匯出會寫入全部的列與欄位,不論表格現在顯示哪些。</source>
        <translation>导出会写入全部的行与列,不论表格现在显示哪些。</translation>
    </message>
    <message>
        <source>匯出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>不儲存</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>記錄.txt</source>
        <translation>记录.txt</translation>
    </message>
    <message>
        <source>文字檔 (*.txt);;所有檔案 (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>無法寫入「%1」:%2</source>
        <translation>无法写入“%1”:%2</translation>
    </message>
    <message>
        <source>%1還沒有匯出或複製。結束前要匯出嗎?</source>
        <translation>%1还没有导出或复制。结束前要导出吗?</translation>
    </message>
    <message numerus="yes">
        <source>批次轉換中有 %n 列</source>
        <translation>
            <numerusform>批量转换中有 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UHF轉換中有 %n 個標籤</source>
        <translation>
            <numerusform>UHF转换中有 %n 个标签</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::THistoryFile</name>
    <message>
        <source>無法建立這個資料夾 (沒有權限,或路徑不能用)</source>
        <translation>无法创建这个文件夹 (没有权限,或路径不能用)</translation>
    </message>
    <message>
        <source>無法在這個資料夾寫入 (沒有權限)</source>
        <translation>无法在这个文件夹写入 (没有权限)</translation>
    </message>
</context>
<context>
    <name>cardcode::TSavedFile</name>
    <message>
        <source>檔案太大,無法整份讀入</source>
        <translation>文件太大,无法整个读入</translation>
    </message>
    <message>
        <source>這個位置是唯讀的,無法寫入 (%1)</source>
        <translation>这个位置是只读的,无法写入 (%1)</translation>
    </message>
</context>
<context>
    <name>cardcode::TSession</name>
    <message>
        <source>記憶體不足,無法讀入整份清單</source>
        <translation>内存不足,无法读入整个列表</translation>
    </message>
    <message>
        <source>清單是空的,沒有卡號</source>
        <translation>列表是空的,没有卡号</translation>
    </message>
    <message>
        <source>不是文字清單 (含有二進位資料),未讀入</source>
        <translation>不是文本列表 (含有二进制数据),未读入</translation>
    </message>
    <message>
        <source>記錄的表頭與重覆報告 %1 行不是卡號,未取用</source>
        <translation>记录的表头与重复报告 %1 行不是卡号,未取用</translation>
    </message>
    <message>
        <source>記錄中的 UHF 標籤 %1 行未取用 (請在 UHF轉換 開啟)</source>
        <translation>记录中的 UHF 标签 %1 行未取用 (请在 UHF转换 中打开)</translation>
    </message>
    <message>
        <source>這份記錄中沒有 UHF 標籤</source>
        <translation>这份记录中没有 UHF 标签</translation>
    </message>
    <message>
        <source>掃描</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>貼上%1</source>
        <translation>粘贴%1</translation>
    </message>
    <message>
        <source>記錄</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>無法讀取「%1」:%2</source>
        <translation>无法读取“%1”:%2</translation>
    </message>
    <message>
        <source>記憶體不足,無法再加入「%1」的卡號</source>
        <translation>内存不足,无法再加入“%1”的卡号</translation>
    </message>
    <message>
        <source>第一行「%1」是表頭,未轉換</source>
        <translation>第一行“%1”是表头,未转换</translation>
    </message>
    <message>
        <source>卡號取自第 %1 欄</source>
        <translation>卡号取自第 %1 列</translation>
    </message>
    <message>
        <source>,表頭未轉換</source>
        <translation>,表头未转换</translation>
    </message>
    <message>
        <source>記憶體不足,無法以新的設定重讀標籤;標籤仍在記錄中</source>
        <translation>内存不足,无法按新的设置重读标签;标签仍在记录中</translation>
    </message>
    <message>
        <source>無法寫入記錄檔「%1」:%2。卡號仍在視窗中,請記得匯出或存檔</source>
        <translation>无法写入记录文件“%1”:%2。卡号仍在窗口中,请记得导出或保存</translation>
    </message>
    <message>
        <source>卡號欄不明:%1都可能是卡號,未轉換;請用「依卡號欄開啟…」選擇</source>
        <translation>卡号列不明:%1都可能是卡号,未转换;请用“按卡号列打开…”选择</translation>
    </message>
    <message>
        <source>第 %1 行「%2」是表頭,未轉換</source>
        <translation>第 %1 行“%2”是表头,未转换</translation>
    </message>
    <message>
        <source>,讀作16進位</source>
        <translation>,读作16进制</translation>
    </message>
    <message>
        <source>,場碼取自%1</source>
        <translation>,场码取自%1</translation>
    </message>
    <message>
        <source>,第 %1 行是表頭,未轉換</source>
        <translation>,第 %1 行是表头,未转换</translation>
    </message>
</context>
<context>
    <name>cardcode::TUhfWindow</name>
    <message>
        <source>UHF轉換 - RFID 轉碼工具</source>
        <translation>UHF转换 - RFID 转码工具</translation>
    </message>
    <message>
        <source>UHF標籤</source>
        <translation>UHF标签</translation>
    </message>
    <message>
        <source>韋根框</source>
        <translation>韦根帧</translation>
    </message>
    <message>
        <source>比對</source>
        <translation>比对</translation>
    </message>
    <message>
        <source>去掉前面的PC字組</source>
        <translation>去掉前面的PC字</translation>
    </message>
    <message>
        <source>讀卡機送出 PC+EPC 時,前面多出的4位16進位</source>
        <translation>读卡器输出 PC+EPC 时,前面多出的4位十六进制</translation>
    </message>
    <message>
        <source>起始位元組</source>
        <translation>起始字节</translation>
    </message>
    <message>
        <source>不勾選:取最後3個(W26)和最後4個(W34)位元組,讀卡機的預設</source>
        <translation>不勾选:取最后3个(W26)和最后4个(W34)字节,读卡器的默认</translation>
    </message>
    <message>
        <source>第 </source>
        <translation>第 </translation>
    </message>
    <message>
        <source> 個 (從1算起)</source>
        <translation> 个 (从1算起)</translation>
    </message>
    <message>
        <source>位元組反序</source>
        <translation>字节倒序</translation>
    </message>
    <message>
        <source>位元反相 (D0/D1對調)</source>
        <translation>位取反 (D0/D1对调)</translation>
    </message>
    <message>
        <source>掃描或輸入標籤的16進位 (EPC),按 Enter 加入</source>
        <translation>扫描或输入标签的十六进制 (EPC),按 Enter 加入</translation>
    </message>
    <message>
        <source>開啟檔案…</source>
        <translation>打开文件…</translation>
    </message>
    <message>
        <source>開啟標籤清單</source>
        <translation>打开标签列表</translation>
    </message>
    <message>
        <source>標籤清單 (*.txt *.csv);;所有檔案 (*)</source>
        <translation>标签列表 (*.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>匯出…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>UHF標籤.csv</source>
        <translation>UHF标签.csv</translation>
    </message>
    <message>
        <source>欄位</source>
        <translation>列</translation>
    </message>
    <message>
        <source>只顯示需注意的列</source>
        <translation>只显示需注意的行</translation>
    </message>
    <message>
        <source>重覆、衝突與不是標籤的列</source>
        <translation>重复、冲突与不是标签的行</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>韋根框:二進位數字,或16進位加位元數,如 2F623AE/26;按 Enter 解碼</source>
        <translation>韦根帧:二进制数字,或十六进制加位数,如 2F623AE/26;按 Enter 解码</translation>
    </message>
    <message>
        <source>編碼</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>場碼</source>
        <translation>设备码</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>讀卡機、標籤或卡片上的號碼</source>
        <translation>读卡器、标签或卡片上的号码</translation>
    </message>
    <message>
        <source>控制器或軟體顯示的號碼</source>
        <translation>控制器或软件显示的号码</translation>
    </message>
    <message>
        <source>卡片這邊</source>
        <translation>卡片这边</translation>
    </message>
    <message>
        <source>控制器這邊</source>
        <translation>控制器这边</translation>
    </message>
    <message>
        <source>共 %1 列:標籤 %2、不是標籤 %3;重覆 %4、衝突 %5</source>
        <translation>共 %1 行:标签 %2、不是标签 %3;重复 %4、冲突 %5</translation>
    </message>
    <message>
        <source>位元組對照:加入標籤後顯示讀卡機送出的位元組</source>
        <translation>字节对照:加入标签后显示读卡器输出的字节</translation>
    </message>
    <message>
        <source>位元組對照 (藍底:W34 的4個位元組;粗體:W26 的3個位元組):</source>
        <translation>字节对照 (蓝底:W34 的4个字节;粗体:W26 的3个字节):</translation>
    </message>
    <message>
        <source>已匯出到 %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>格式 (format)</source>
        <translation>格式 (format)</translation>
    </message>
    <message>
        <source>場碼 (facility)</source>
        <translation>设备码 (facility)</translation>
    </message>
    <message>
        <source>卡號 (card)</source>
        <translation>卡号 (card)</translation>
    </message>
    <message>
        <source>同位檢查 (parity)</source>
        <translation>校验位 (parity)</translation>
    </message>
    <message>
        <source>相符</source>
        <translation>相符</translation>
    </message>
    <message>
        <source>韋根框「%1」的解讀</source>
        <translation>韦根帧“%1”的解读</translation>
    </message>
    <message>
        <source>請輸入十進位的場碼和卡號</source>
        <translation>请输入十进制的设备码和卡号</translation>
    </message>
    <message>
        <source>找不到能把第一個號碼變成第二個的轉換。兩個號碼對照:

</source>
        <translation>找不到能把第一个号码变成第二个的转换。两个号码对照:

</translation>
    </message>
    <message>
        <source>16進位  %1
        %2

二進位  %3
        %4
</source>
        <translation>十六进制  %1
          %2

二进制    %3
          %4
</translation>
    </message>
    <message numerus="yes">
        <source>這 %n 個標籤還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)</source>
        <translation>
            <numerusform>这 %n 个标签还没有导出或复制。仍要清除?(它们仍保存在最近的记录中)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>匯出全部 %n 個標籤 (所有欄位)</source>
        <translation>
            <numerusform>导出全部 %n 个标签 (所有列)</numerusform>
        </translation>
    </message>
    <message>
        <source>解碼:位數相同的每種格式都列出,同位檢查相符的在前</source>
        <translation>解码:位数相同的每种格式都列出,奇偶校验相符的在前</translation>
    </message>
    <message>
        <source>發行次數 (issue)</source>
        <translation>发行次数 (issue)</translation>
    </message>
    <message>
        <source>OEM 碼 (oem)</source>
        <translation>OEM 码 (oem)</translation>
    </message>
    <message>
        <source>問題 (problem)</source>
        <translation>问题 (problem)</translation>
    </message>
    <message>
        <source>不符</source>
        <translation>不符</translation>
    </message>
    <message>
        <source>格式有發行次數時;空白為 0</source>
        <translation>格式有发行次数时;空白为 0</translation>
    </message>
    <message>
        <source>格式有 OEM 碼時;空白為格式慣用的值</source>
        <translation>格式有 OEM 码时;空白为格式惯用的值</translation>
    </message>
    <message>
        <source>發行次數</source>
        <translation>发行次数</translation>
    </message>
    <message>
        <source>OEM 碼</source>
        <translation>OEM 码</translation>
    </message>
    <message numerus="yes">
        <source>已複製 %n 列</source>
        <translation>
            <numerusform>已复制 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>樣式,一個位元一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</source>
        <translation>样式,每位一个字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</translation>
    </message>
    <message>
        <source>儲存格式</source>
        <translation>保存格式</translation>
    </message>
    <message>
        <source>刪除格式</source>
        <translation>删除格式</translation>
    </message>
    <message>
        <source>自訂格式:F 場碼、I 或 C 卡號、L 發行次數、M OEM 碼,大寫歸偶同位 E、小寫歸奇同位 O;P 在頭是偶同位、在尾是奇同位;0、1 是固定的位元</source>
        <translation>自定义格式:F 设备码、I 或 C 卡号、L 发行次数、M OEM 码,大写归偶校验 E、小写归奇校验 O;P 在头是偶校验、在尾是奇校验;0、1 是固定的位</translation>
    </message>
    <message numerus="yes">
        <source>已儲存格式 %1 (%n 個位元):解碼、編碼和批次視窗的韋根框欄都會用到</source>
        <translation>
            <numerusform>已保存格式 %1 (%n 位):解码、编码和批量窗口的韦根帧栏都会用到</numerusform>
        </translation>
    </message>
    <message>
        <source>已刪除格式 %1</source>
        <translation>已删除格式 %1</translation>
    </message>
    <message>
        <source>沒有名為「%1」的自訂格式</source>
        <translation>没有名为“%1”的自定义格式</translation>
    </message>
</context>
<context>
    <name>cardcode::TXlsxFile</name>
    <message>
        <source>暫存資料夾「%1」的名稱含有系統字碼頁沒有的字,無法建立 Excel 檔</source>
        <translation>临时文件夹“%1”的名称含有系统代码页没有的字符,无法创建 Excel 文件</translation>
    </message>
    <message>
        <source>暫存資料夾「%1」%2</source>
        <translation>临时文件夹“%1”%2</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>輸入 (input)</source>
        <translation>输入 (input)</translation>
    </message>
    <message>
        <source>位元數 (bits)</source>
        <translation>位数 (bits)</translation>
    </message>
    <message>
        <source>16進位 (hex)</source>
        <translation>十六进制 (hex)</translation>
    </message>
    <message>
        <source>格式 (format)</source>
        <translation>格式 (format)</translation>
    </message>
    <message>
        <source>場碼 (facility)</source>
        <translation>设备码 (facility)</translation>
    </message>
    <message>
        <source>卡號 (card)</source>
        <translation>卡号 (card)</translation>
    </message>
    <message>
        <source>問題 (problem)</source>
        <translation>问题 (problem)</translation>
    </message>
    <message>
        <source>二進位 (binary)</source>
        <translation>二进制 (binary)</translation>
    </message>
    <message>
        <source>鍵 (key)</source>
        <translation>键 (key)</translation>
    </message>
    <message>
        <source>說明 (transform)</source>
        <translation>说明 (transform)</translation>
    </message>
    <message>
        <source>找不到能把第一個號碼變成第二個的轉換</source>
        <translation>找不到能把第一个号码变成第二个的转换</translation>
    </message>
    <message>
        <source>發行次數 (issue)</source>
        <translation>发行次数 (issue)</translation>
    </message>
    <message>
        <source>OEM 碼 (oem)</source>
        <translation>OEM 码 (oem)</translation>
    </message>
    <message>
        <source>同位檢查 (parity)</source>
        <translation>奇偶校验 (parity)</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>已輸入:%1</source>
        <translation>已输入:%1</translation>
    </message>
    <message>
        <source>錯誤:%1</source>
        <translation>错误:%1</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>轉換%1次</source>
        <translation>转换%1次</translation>
    </message>
    <message>
        <source>重覆x次</source>
        <translation>重复x次</translation>
    </message>
</context>
<context>
    <name>match</name>
    <message>
        <source>每個位元都反相:控制器端的D0和D1接反了</source>
        <translation>每个位都取反:控制器端的D0和D1接反了</translation>
    </message>
    <message>
        <source>前後兩半(各16位元)對調了</source>
        <translation>前后两半(各16位)对调了</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是兩倍:讀卡機和控制器的韋根位數不同(例如W34讀卡機接在W26輸入)</source>
        <translation>差一位,控制器的数字是两倍:读卡器和控制器的韦根位数不同(例如W34读卡器接在W26输入)</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是一半:讀卡機和控制器的韋根位數不同(例如W26讀卡機接在W34輸入)</source>
        <translation>差一位,控制器的数字是一半:读卡器和控制器的韦根位数不同(例如W26读卡器接在W34输入)</translation>
    </message>
    <message>
        <source>%1位元韋根框</source>
        <translation>%1位韦根帧</translation>
    </message>
    <message>
        <source>讀的是%1韋根框裡的場碼和卡號</source>
        <translation>读的是%1韦根帧里的设备码和卡号</translation>
    </message>
    <message>
        <source>讀的是韋根框頭尾同位位元之間的資料位元</source>
        <translation>读的是韦根帧首尾校验位之间的数据位</translation>
    </message>
    <message>
        <source>UHF標籤 (%1位元組)</source>
        <translation>UHF标签 (%1字节)</translation>
    </message>
    <message>
        <source>控制器收到的是EPC的第%1–%2位元組(最後%3個位元組,讀卡機的預設)</source>
        <translation>控制器收到的是EPC的第%1–%2字节(最后%3个字节,读卡器的默认)</translation>
    </message>
    <message>
        <source>控制器收到的是EPC的第%1–%2位元組</source>
        <translation>控制器收到的是EPC的第%1–%2字节</translation>
    </message>
    <message>
        <source>場碼,卡號 (低24位元)</source>
        <translation>设备码,卡号 (低24位)</translation>
    </message>
    <message>
        <source>前後兩半 (低32位元)</source>
        <translation>前后两半 (低32位)</translation>
    </message>
    <message>
        <source>控制器把32位元分成前後兩個16位元數字(高:低)顯示</source>
        <translation>控制器把32位分成前后两个16位数字(高:低)显示</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>「%1」:卡號不會是負數</source>
        <translation>“%1”:卡号不会是负数</translation>
    </message>
    <message>
        <source>「%1」比任何卡號都大</source>
        <translation>“%1”比任何卡号都大</translation>
    </message>
    <message>
        <source>「%1」不是卡號、韋根框或標籤</source>
        <translation>“%1”不是卡号、韦根帧或标签</translation>
    </message>
    <message>
        <source>控制器只取低24位元,當成場碼,卡號(W26)</source>
        <translation>控制器只取低24位,当成设备码,卡号(W26)</translation>
    </message>
    <message>
        <source>控制器只取低32位元(W34 / 8H10D)</source>
        <translation>控制器只取低32位(W34 / 8H10D)</translation>
    </message>
    <message>
        <source>兩邊是同一個號碼</source>
        <translation>两边是同一个号码</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是兩倍再加一:多讀進了一個值為1的位元(例如把結尾的同位位元當成資料)</source>
        <translation>差一位,控制器的数字是两倍再加一:多读进了一个值为1的位(例如把结尾的校验位当成数据)</translation>
    </message>
    <message>
        <source>飛麒兩段5碼 (低32位元)</source>
        <translation>飞麒两段5位 (低32位)</translation>
    </message>
    <message>
        <source>控制器把4個位元組倒過來,再分成前後兩個16位元數字顯示(飛麒門禁機的寫法)</source>
        <translation>控制器把4个字节倒过来,再分成前后两个16位数字显示(飞麒门禁机的写法)</translation>
    </message>
    <message>
        <source>位元組順序相反:一邊從第一個位元組讀起,另一邊從最後一個讀起(例如手機APP對讀卡機,或讀卡機設成位元組反序)</source>
        <translation>字节顺序相反:一边从第一个字节读起,另一边从最后一个读起(例如手机APP对读卡器,或读卡器设成字节反序)</translation>
    </message>
    <message>
        <source>整串位元的順序相反:一邊從最高位元送起,另一邊從最低位元送起</source>
        <translation>整串位的顺序相反:一边从最高位送起,另一边从最低位送起</translation>
    </message>
    <message>
        <source>每個位元組裡的位元順序相反:讀卡機每個位元組先送最低位元</source>
        <translation>每个字节里的位顺序相反:读卡器每个字节先送最低位</translation>
    </message>
    <message>
        <source>整串位元的順序相反,每個位元也反相:讀卡機的D0和D1接反,又從另一頭送起</source>
        <translation>整串位的顺序相反,每个位也取反:读卡器的D0和D1接反,又从另一头送起</translation>
    </message>
    <message>
        <source>每個位元組裡的位元順序相反,每個位元也反相:讀卡機每個位元組先送最低位元,D0和D1又接反了</source>
        <translation>每个字节里的位顺序相反,每个位也取反:读卡器每个字节先送最低位,D0和D1又接反了</translation>
    </message>
    <message>
        <source>位元組順序相反,每個位元也反相</source>
        <translation>字节顺序相反,每个位也取反</translation>
    </message>
    <message>
        <source>讀的是%1韋根框裡的卡號</source>
        <translation>读的是%1韦根帧里的卡号</translation>
    </message>
    <message>
        <source>把韋根框頭尾的同位位元也當成資料,讀了整個%1位元</source>
        <translation>把韦根帧头尾的校验位也当成数据,读了整个%1位</translation>
    </message>
    <message>
        <source>韋根框沒有同位位元,%1個位元都是資料</source>
        <translation>韦根帧没有校验位,%1个位都是数据</translation>
    </message>
    <message>
        <source>4位元組UID</source>
        <translation>4字节UID</translation>
    </message>
    <message>
        <source>EM4100 ID (40位元)</source>
        <translation>EM4100 ID (40位)</translation>
    </message>
    <message>
        <source>這是125kHz EM4100卡的ID (40位元)</source>
        <translation>这是125kHz EM4100卡的ID (40位)</translation>
    </message>
    <message>
        <source>7位元組UID (56位元)</source>
        <translation>7字节UID (56位)</translation>
    </message>
    <message>
        <source>讀卡機送的是串接標記88加上UID的前3個位元組(7位元組UID第一輪防衝突的回答)</source>
        <translation>读卡器送的是级联标记88加上UID的前3个字节(7字节UID第一轮防冲突的回答)</translation>
    </message>
    <message>
        <source>讀卡機只送前%1個位元組</source>
        <translation>读卡器只送前%1个字节</translation>
    </message>
    <message>
        <source>讀卡機或飛麒的兩段5碼 (低32位元)</source>
        <translation>读卡器或飞麒的两段5码 (低32位)</translation>
    </message>
</context>
<context>
    <name>uhf</name>
    <message>
        <source>W26位元組</source>
        <translation>W26字节</translation>
    </message>
    <message>
        <source>W26場碼,卡號</source>
        <translation>W26设备码,卡号</translation>
    </message>
    <message>
        <source>W26韋根框</source>
        <translation>W26韦根帧</translation>
    </message>
    <message>
        <source>W34位元組</source>
        <translation>W34字节</translation>
    </message>
    <message>
        <source>讀卡機設定</source>
        <translation>读卡器设置</translation>
    </message>
    <message>
        <source>W26、W34</source>
        <translation>W26、W34</translation>
    </message>
    <message>
        <source>「%1」不是標籤:請寫它的十六進位數字,可用空格、「:」或「-」隔開</source>
        <translation>“%1”不是标签:请写它的十六进制数字,可用空格、“:”或“-”隔开</translation>
    </message>
    <message>
        <source>空的標籤</source>
        <translation>空的标签</translation>
    </message>
    <message>
        <source>「%1」的十六進位數字是奇數個:標籤是整個的位元組</source>
        <translation>“%1”的十六进制数字是奇数个:标签是整字节的</translation>
    </message>
    <message>
        <source>標籤的 PC 字之後沒有位元組</source>
        <translation>标签的 PC 字之后没有字节</translation>
    </message>
    <message>
        <source>標籤只有 %1 個位元組:W34 要取 4 個</source>
        <translation>标签只有 %1 个字节:W34 要取 4 个</translation>
    </message>
    <message>
        <source>標籤有 %1 個位元組:W34 無法從第 %2 個起取 4 個 (位元組從 1 算起)</source>
        <translation>标签有 %1 个字节:W34 无法从第 %2 个起取 4 个 (字节从 1 算起)</translation>
    </message>
    <message>
        <source>標籤 (tag)</source>
        <translation>标签 (tag)</translation>
    </message>
    <message>
        <source>W26位元組 (w26Bytes)</source>
        <translation>W26字节 (w26Bytes)</translation>
    </message>
    <message>
        <source>W26場碼,卡號 (w26)</source>
        <translation>W26设备码,卡号 (w26)</translation>
    </message>
    <message>
        <source>W26韋根框 (w26Frame)</source>
        <translation>W26韦根帧 (w26Frame)</translation>
    </message>
    <message>
        <source>W34位元組 (w34Bytes)</source>
        <translation>W34字节 (w34Bytes)</translation>
    </message>
    <message>
        <source>W34卡號 (w34)</source>
        <translation>W34卡号 (w34)</translation>
    </message>
    <message>
        <source>W34韋根框 (w34Frame)</source>
        <translation>W34韦根帧 (w34Frame)</translation>
    </message>
    <message>
        <source>標記 (flags)</source>
        <translation>标记 (flags)</translation>
    </message>
    <message>
        <source>問題 (error)</source>
        <translation>问题 (error)</translation>
    </message>
</context>
<context>
    <name>wiegand</name>
    <message>
        <source>HID 26位元</source>
        <translation>HID 26位</translation>
    </message>
    <message>
        <source>HID 34位元</source>
        <translation>HID 34位</translation>
    </message>
    <message>
        <source>HID Corporate 1000 35位元</source>
        <translation>HID Corporate 1000 35位</translation>
    </message>
    <message>
        <source>HID 37位元,只有卡號</source>
        <translation>HID 37位,只有卡号</translation>
    </message>
    <message>
        <source>HID 37位元,含場碼</source>
        <translation>HID 37位,含设备码</translation>
    </message>
    <message>
        <source>HID Corporate 1000 48位元</source>
        <translation>HID Corporate 1000 48位</translation>
    </message>
    <message>
        <source>請寫二進位數字,或十六進位加上位元數,如 2F623AE/26</source>
        <translation>请写二进制数字,或十六进制加上位数,如 2F623AE/26</translation>
    </message>
    <message>
        <source>「%1」:「/」後的位元數須為 1 到 %2</source>
        <translation>“%1”:“/”后的位数须为 1 到 %2</translation>
    </message>
    <message>
        <source>「%1」:「/」前只能有十六進位數字</source>
        <translation>“%1”:“/”前只能有十六进制数字</translation>
    </message>
    <message>
        <source>「%1」:%2 超過 %3 位元</source>
        <translation>“%1”:%2 超过 %3 位</translation>
    </message>
    <message>
        <source>「%1」不是韋根框:%2</source>
        <translation>“%1”不是韦根帧:%2</translation>
    </message>
    <message>
        <source>「%1」超過 %2 位元</source>
        <translation>“%1”超过 %2 位</translation>
    </message>
    <message>
        <source>沒有韋根框:%1</source>
        <translation>没有韦根帧:%1</translation>
    </message>
    <message>
        <source>第 %1–%2 位元</source>
        <translation>第 %1–%2 位</translation>
    </message>
    <message>
        <source>交錯的 %1 個位元</source>
        <translation>交错的 %1 个位</translation>
    </message>
    <message>
        <source>第 %1 位元的同位檢查不符 (奇同位,涵蓋%2)</source>
        <translation>第 %1 位的校验不符 (奇校验,覆盖%2)</translation>
    </message>
    <message>
        <source>第 %1 位元的同位檢查不符 (偶同位,涵蓋%2)</source>
        <translation>第 %1 位的校验不符 (偶校验,覆盖%2)</translation>
    </message>
    <message>
        <source>%1 沒有場碼:只給卡號即可</source>
        <translation>%1 没有设备码:只给卡号即可</translation>
    </message>
    <message>
        <source>%1 需要場碼和卡號</source>
        <translation>%1 需要设备码和卡号</translation>
    </message>
    <message>
        <source>場碼 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>设备码 %1 超出 %2 的范围:0 到 %3</translation>
    </message>
    <message>
        <source>卡號 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>卡号 %1 超出 %2 的范围:0 到 %3</translation>
    </message>
    <message>
        <source>沒有 %1 位元的格式 (已知的長度:%2)</source>
        <translation>没有 %1 位的格式 (已知的长度:%2)</translation>
    </message>
    <message>
        <source>Indala 26位元</source>
        <translation>Indala 26位</translation>
    </message>
    <message>
        <source>Tecom 26位元</source>
        <translation>Tecom 26位</translation>
    </message>
    <message>
        <source>Indala 27位元</source>
        <translation>Indala 27位</translation>
    </message>
    <message>
        <source>Indala ASC 27位元</source>
        <translation>Indala ASC 27位</translation>
    </message>
    <message>
        <source>Tecom 27位元</source>
        <translation>Tecom 27位</translation>
    </message>
    <message>
        <source>2804 韋根 28位元</source>
        <translation>2804 韦根 28位</translation>
    </message>
    <message>
        <source>Indala 29位元</source>
        <translation>Indala 29位</translation>
    </message>
    <message>
        <source>ATS 韋根 30位元</source>
        <translation>ATS 韦根 30位</translation>
    </message>
    <message>
        <source>HID ADT 31位元</source>
        <translation>HID ADT 31位</translation>
    </message>
    <message>
        <source>HID Check Point 32位元</source>
        <translation>HID Check Point 32位</translation>
    </message>
    <message>
        <source>HID Hewlett-Packard 32位元</source>
        <translation>HID Hewlett-Packard 32位</translation>
    </message>
    <message>
        <source>Kastle 32位元</source>
        <translation>Kastle 32位</translation>
    </message>
    <message>
        <source>Indala/Kantech KFS 32位元</source>
        <translation>Indala/Kantech KFS 32位</translation>
    </message>
    <message>
        <source>韋根 32位元</source>
        <translation>韦根 32位</translation>
    </message>
    <message>
        <source>HID D10202 33位元</source>
        <translation>HID D10202 33位</translation>
    </message>
    <message>
        <source>Honeywell/Northern N10002 34位元</source>
        <translation>Honeywell/Northern N10002 34位</translation>
    </message>
    <message>
        <source>Indala Optus 34位元</source>
        <translation>Indala Optus 34位</translation>
    </message>
    <message>
        <source>Cardkey Smartpass 34位元</source>
        <translation>Cardkey Smartpass 34位</translation>
    </message>
    <message>
        <source>BQT 34位元</source>
        <translation>BQT 34位</translation>
    </message>
    <message>
        <source>HID KeyScan 36位元</source>
        <translation>HID KeyScan 36位</translation>
    </message>
    <message>
        <source>HID Simplex 36位元</source>
        <translation>HID Simplex 36位</translation>
    </message>
    <message>
        <source>HID Simplex Grinnell 36位元</source>
        <translation>HID Simplex Grinnell 36位</translation>
    </message>
    <message>
        <source>HID Siemens 36位元</source>
        <translation>HID Siemens 36位</translation>
    </message>
    <message>
        <source>HID H10320 37位元</source>
        <translation>HID H10320 37位</translation>
    </message>
    <message>
        <source>HID P10004 PCSC 37位元</source>
        <translation>HID P10004 PCSC 37位</translation>
    </message>
    <message>
        <source>HID 通用 37位元</source>
        <translation>HID 通用 37位</translation>
    </message>
    <message>
        <source>PointGuard MDI 37位元</source>
        <translation>PointGuard MDI 37位</translation>
    </message>
    <message>
        <source>Cansec C37 37位元</source>
        <translation>Cansec C37 37位</translation>
    </message>
    <message>
        <source>BQT 38位元</source>
        <translation>BQT 38位</translation>
    </message>
    <message>
        <source>ISCS 38位元</source>
        <translation>ISCS 38位</translation>
    </message>
    <message>
        <source>Pyramid 39位元</source>
        <translation>Pyramid 39位</translation>
    </message>
    <message>
        <source>HID P10001 Honeywell 40位元</source>
        <translation>HID P10001 Honeywell 40位</translation>
    </message>
    <message>
        <source>Casi-Rusco 40位元</source>
        <translation>Casi-Rusco 40位</translation>
    </message>
    <message>
        <source>Verkada 40位元</source>
        <translation>Verkada 40位</translation>
    </message>
    <message>
        <source>Bundy 打卡鐘 40位元</source>
        <translation>Bundy 打卡钟 40位</translation>
    </message>
    <message>
        <source>Defcon RFCTF 自訂 42位元</source>
        <translation>Defcon RFCTF 自定义 42位</translation>
    </message>
    <message>
        <source>HID H800002 46位元</source>
        <translation>HID H800002 46位</translation>
    </message>
    <message>
        <source>WatchNET 55位元</source>
        <translation>WatchNET 55位</translation>
    </message>
    <message>
        <source>Avigilon 56位元</source>
        <translation>Avigilon 56位</translation>
    </message>
    <message>
        <source>Inner Range 56位元</source>
        <translation>Inner Range 56位</translation>
    </message>
    <message>
        <source>第 %1 位元</source>
        <translation>第 %1 位</translation>
    </message>
    <message>
        <source>%1應為 %2</source>
        <translation>%1应为 %2</translation>
    </message>
    <message>
        <source>卡號的%1不全是 0 到 9 的數字</source>
        <translation>卡号的%1不全是 0 到 9 的数字</translation>
    </message>
    <message>
        <source>發行次數 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>发行次数 %1 超出 %2 的范围:0 到 %3</translation>
    </message>
    <message>
        <source>%1 沒有發行次數</source>
        <translation>%1 没有发行次数</translation>
    </message>
    <message>
        <source>OEM 碼 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>OEM 码 %1 超出 %2 的范围:0 到 %3</translation>
    </message>
    <message>
        <source>%1 沒有 OEM 碼</source>
        <translation>%1 没有 OEM 码</translation>
    </message>
    <message>
        <source>%1 的%2固定為 %3 (十進位 %4)</source>
        <translation>%1 的%2固定为 %3 (十进制 %4)</translation>
    </message>
    <message>
        <source>%1 位元的格式有 %2 種,%3 種的同位檢查相符</source>
        <translation>%1 位的格式有 %2 种,%3 种的奇偶校验相符</translation>
    </message>
    <message>
        <source>韋根 26位元,24 位元卡號</source>
        <translation>韦根 26位,24 位卡号</translation>
    </message>
    <message>
        <source>韋根 32位元,30 位元卡號</source>
        <translation>韦根 32位,30 位卡号</translation>
    </message>
    <message>
        <source>韋根 34位元,32 位元卡號</source>
        <translation>韦根 34位,32 位卡号</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 36位元</source>
        <translation>ZKTeco 韦根 36位</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 36位元 (36a)</source>
        <translation>ZKTeco 韦根 36位 (36a)</translation>
    </message>
    <message>
        <source>韋根 42位元,40 位元卡號</source>
        <translation>韦根 42位,40 位卡号</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 50位元</source>
        <translation>ZKTeco 韦根 50位</translation>
    </message>
    <message>
        <source>場碼 (F)</source>
        <translation>设备码 (F)</translation>
    </message>
    <message>
        <source>卡號 (I、C)</source>
        <translation>卡号 (I、C)</translation>
    </message>
    <message>
        <source>發行次數 (L)</source>
        <translation>发行次数 (L)</translation>
    </message>
    <message>
        <source>OEM 碼 (M)</source>
        <translation>OEM 码 (M)</translation>
    </message>
    <message>
        <source>自訂格式須有名稱</source>
        <translation>自定义格式须有名称</translation>
    </message>
    <message>
        <source>自訂格式的名稱「%1」不能有空白或「=」</source>
        <translation>自定义格式的名称“%1”不能有空白或“=”</translation>
    </message>
    <message>
        <source>「%1」是格式表裡已有的格式名稱,請換一個名稱</source>
        <translation>“%1”是格式表里已有的格式名称,请换一个名称</translation>
    </message>
    <message>
        <source>樣式是空的:請每個位元寫一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</source>
        <translation>样式是空的:请每位写一个字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</translation>
    </message>
    <message>
        <source>樣式有 %1 個位元,最多只能有 %2 個</source>
        <translation>样式有 %1 位,最多只能有 %2 位</translation>
    </message>
    <message>
        <source>%1 的字母不相連:第 %2 位元後斷開,第 %3 位元又出現</source>
        <translation>%1 的字母不相连:第 %2 位后断开,第 %3 位又出现</translation>
    </message>
    <message>
        <source>樣式第 %1 位元又是偶同位位元:第 %2 位元已是</source>
        <translation>样式第 %1 位又是偶校验位:第 %2 位已是</translation>
    </message>
    <message>
        <source>樣式第 %1 位元又是奇同位位元:第 %2 位元已是</source>
        <translation>样式第 %1 位又是奇校验位:第 %2 位已是</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的 P 不在頭尾:P 在第一個位元是偶同位,在最後一個位元是奇同位</source>
        <translation>样式第 %1 位的 P 不在头尾:P 在第一位是偶校验,在最后一位是奇校验</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的「%2」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1</source>
        <translation>样式第 %1 位的“%2”不是样式的字母:可用 F、I、C、L、M (大写归偶校验,小写归奇校验)、E、O、P、0、1</translation>
    </message>
    <message>
        <source>樣式沒有卡號:請用 I 或 C 寫出卡號的位元</source>
        <translation>样式没有卡号:请用 I 或 C 写出卡号的位</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的偶同位沒有涵蓋的位元:偶同位涵蓋大寫的字母,樣式裡沒有</source>
        <translation>样式第 %1 位的偶校验没有覆盖的位:偶校验覆盖大写的字母,样式里没有</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的奇同位沒有涵蓋的位元:奇同位涵蓋小寫的字母,樣式裡沒有</source>
        <translation>样式第 %1 位的奇校验没有覆盖的位:奇校验覆盖小写的字母,样式里没有</translation>
    </message>
    <message>
        <source>已經有名為「%1」的自訂格式</source>
        <translation>已经有名为“%1”的自定义格式</translation>
    </message>
    <message>
        <source>%1 最多 %2 個位元:第 %3 位元已是它的第 %4 個</source>
        <translation>%1 最多 %2 位:第 %3 位已是它的第 %4 位</translation>
    </message>
</context>
</TS>
