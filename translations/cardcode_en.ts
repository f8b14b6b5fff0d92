<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_TW">
<context>
    <name>TFRMTEST</name>
    <message>
        <source>  T O :  c a r d c o d e  R F I D 轉 碼 工 具</source>
        <translation>  T O :  cardcode  RFID card code converter</translation>
    </message>
    <message>
        <source>Z9機讀卡器輸入</source>
        <translation>Z9 reader</translation>
    </message>
    <message>
        <source>ABA碼</source>
        <translation>ABA</translation>
    </message>
    <message>
        <source>SOCA八碼</source>
        <translation>SOCA 8D</translation>
    </message>
    <message>
        <source>可依客戶需求,客製調釋各種碼輸出記錄</source>
        <translation>Other codes and logs made to order</translation>
    </message>
    <message>
        <source>base 3：輸入的數字，三進位</source>
        <translation>base 3: the number typed, in base 3</translation>
    </message>
    <message>
        <source>SOYAL門禁機</source>
        <translation>SOYAL</translation>
    </message>
    <message>
        <source>飛麒門禁機</source>
        <translation>Feiqi</translation>
    </message>
    <message>
        <source>base 10：輸入的數字，十進位</source>
        <translation>base 10: the number typed, in decimal</translation>
    </message>
    <message>
        <source>使用專用讀卡器可快速連續輸入</source>
        <translation>Fast input with a USB reader</translation>
    </message>
    <message>
        <source>base N：輸入的數字，以右上小欄指定的進位表示</source>
        <translation>base N: the number typed, in the base set top right</translation>
    </message>
    <message>
        <source>cardcode 開源專案 製作</source>
        <translation>cardcode open source</translation>
    </message>
    <message>
        <source>A8電腦簡易碼:</source>
        <translation>A8 base 36:</translation>
    </message>
    <message>
        <source>base 36：輸入的數字，三十六進位的電腦簡易碼</source>
        <translation>base 36: the number typed, in base 36</translation>
    </message>
    <message>
        <source>base 36 電腦簡易碼</source>
        <translation>base 36 code</translation>
    </message>
    <message>
        <source>A1手機碼:</source>
        <translation>A1 phone:</translation>
    </message>
    <message>
        <source>reversed：位元組反轉的 16 進位，手機 NFC App 讀出的卡號</source>
        <translation>reversed: hex with the bytes reversed, as a phone NFC app reads the card</translation>
    </message>
    <message>
        <source>reversed 16 進位</source>
        <translation>reversed hex</translation>
    </message>
    <message>
        <source>統計:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>轉換___次</source>
        <translation>Conv ___</translation>
    </message>
    <message>
        <source>重覆___次</source>
        <translation>Rep ___</translation>
    </message>
    <message>
        <source>有效___次</source>
        <translation>Valid ___</translation>
    </message>
    <message>
        <source>A2反碼10D:</source>
        <translation>A2 rev 10D:</translation>
    </message>
    <message>
        <source>reversed 8H10D：位元組反轉後的 10 位十進位碼</source>
        <translation>reversed 8H10D: 10 decimal digits of the reversed bytes</translation>
    </message>
    <message>
        <source>A3卡威門禁機:</source>
        <translation>A3 Kawei:</translation>
    </message>
    <message>
        <source>6H8D：低 24 位元的 8 位十進位碼</source>
        <translation>6H8D: the low 24 bits in 8 decimal digits</translation>
    </message>
    <message>
        <source>6H8D 八碼</source>
        <translation>6H8D 8 digits</translation>
    </message>
    <message>
        <source>A4反碼8D1:</source>
        <translation>A4 rev 8D1:</translation>
    </message>
    <message>
        <source>20 位元碼：8H10D 的最後 5 個 16 進位數字，8 位十進位</source>
        <translation>20-bit code: the last 5 hex digits of 8H10D, in 8 decimal digits</translation>
    </message>
    <message>
        <source>20 位元八碼</source>
        <translation>20-bit 8 digits</translation>
    </message>
    <message>
        <source>A5反碼8D2:</source>
        <translation>A5 rev 8D2:</translation>
    </message>
    <message>
        <source>reversed 20 位元碼：位元組反轉後最後 5 個 16 進位數字，8 位十進位</source>
        <translation>reversed 20-bit code: the last 5 hex digits after reversing the bytes, in 8 decimal digits</translation>
    </message>
    <message>
        <source>reversed 20 位元八碼</source>
        <translation>reversed 20-bit 8 digits</translation>
    </message>
    <message>
        <source>A6反推碼用:</source>
        <translation>A6 split hex:</translation>
    </message>
    <message>
        <source>反推碼：8H10D 的前 5 位與後 5 位各轉成 16 進位</source>
        <translation>split code: the first and last 5 digits of 8H10D, each in hex</translation>
    </message>
    <message>
        <source>反推碼 16 進位</source>
        <translation>split hex</translation>
    </message>
    <message>
        <source>A7反推碼用:</source>
        <translation>A7 split dec:</translation>
    </message>
    <message>
        <source>反推碼：上一列 16 進位讀回的十進位</source>
        <translation>split code: the line above read back as decimal</translation>
    </message>
    <message>
        <source>反推碼十進位</source>
        <translation>split decimal</translation>
    </message>
    <message>
        <source>卡號輸入：讀卡器或鍵盤輸入卡號後按 Enter</source>
        <translation>Card number: type it or scan it, then Enter</translation>
    </message>
    <message>
        <source>卡號輸入</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>讀卡狀態：已輸入的卡號；超出 12 位 16 進位時顯示錯誤</source>
        <translation>Reading: the card number typed; an error past 12 hex digits</translation>
    </message>
    <message>
        <source>讀卡狀態</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>輸入的數字,最多15碼 281474976710655</source>
        <translation>Up to 15 digits: 281474976710655</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>8H10D：卡號低 32 位元的 10 位十進位碼 (ABA 碼)</source>
        <translation>8H10D: the low 32 bits in 10 decimal digits (ABA code)</translation>
    </message>
    <message>
        <source>8H10D 十碼</source>
        <translation>8H10D 10 digits</translation>
    </message>
    <message>
        <source>SOCA門禁機用的10碼</source>
        <translation>SOCA 10 digits</translation>
    </message>
    <message>
        <source>W26：設備碼 3 位, 卡號 5 位 (facility,card)</source>
        <translation>W26: facility code, 3 digits, card number, 5 digits</translation>
    </message>
    <message>
        <source>W26 設備碼,卡號</source>
        <translation>W26 facility,card</translation>
    </message>
    <message>
        <source>常用的碼數</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>W34 / 5.5：高 16 位元:低 16 位元</source>
        <translation>W34 / 5.5: high 16 bits:low 16 bits</translation>
    </message>
    <message>
        <source>W34 5.5 碼</source>
        <translation>W34 5.5 code</translation>
    </message>
    <message>
        <source>唯讀組碼:唯讀卡號</source>
        <translation>Group:card</translation>
    </message>
    <message>
        <source>reversed 5.5：位元組反轉後的高,低 16 位元</source>
        <translation>reversed 5.5: high and low 16 bits after reversing the bytes</translation>
    </message>
    <message>
        <source>reversed 5.5 碼</source>
        <translation>reversed 5.5 code</translation>
    </message>
    <message>
        <source>門禁機管理用號碼</source>
        <translation>Controller number</translation>
    </message>
    <message>
        <source>輸入長度：卡號文字的位元組數</source>
        <translation>Input length: bytes in the card number typed</translation>
    </message>
    <message>
        <source>輸入長度</source>
        <translation>Input length</translation>
    </message>
    <message>
        <source>base N：右方各欄以此進位表示，2 到 36</source>
        <translation>base N: the fields on the right use this base, 2 to 36</translation>
    </message>
    <message>
        <source>base N 的進位</source>
        <translation>base of base N</translation>
    </message>
    <message>
        <source>轉換記錄：每張卡一列，重覆的卡會回報並刪除</source>
        <translation>Log: a line per card; a repeat is reported and removed</translation>
    </message>
    <message>
        <source>轉換記錄</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>記錄:</source>
        <translation>Log:</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>讀卡轉換</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>UHF轉換</source>
        <translation>UHF</translation>
    </message>
    <message>
        <source>加我LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>網址</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>About</translation>
    </message>
    <message>
        <source>離開</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>手機APP讀出的數字:</source>
        <translation>Phone app:</translation>
    </message>
    <message>
        <source>反碼10D:  </source>
        <translation>Rev 10D:  </translation>
    </message>
    <message>
        <source>卡威門禁機:</source>
        <translation>Kawei:</translation>
    </message>
    <message>
        <source>反碼8D1:</source>
        <translation>Rev 8D1:</translation>
    </message>
    <message>
        <source>反碼8D2:</source>
        <translation>Rev 8D2:</translation>
    </message>
    <message>
        <source>反推碼用:</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>電腦簡易碼:</source>
        <translation>Base 36:</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source>來源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>輸入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>狀態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>讀法</source>
        <translation>Read as</translation>
    </message>
    <message>
        <source>標記</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>已轉換</source>
        <translation>converted</translation>
    </message>
    <message>
        <source>超出範圍</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>不是數字</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>有歧義</source>
        <translation>ambiguous</translation>
    </message>
    <message>
        <source>整數</source>
        <translation>integer</translation>
    </message>
    <message>
        <source>場碼,卡號 (只知低24位元)</source>
        <translation>facility,card (low 24 bits known)</translation>
    </message>
    <message>
        <source>兩段5碼 (只知低32位元)</source>
        <translation>two 5-digit halves (low 32 bits known)</translation>
    </message>
    <message>
        <source>由千分位分隔的數字讀出</source>
        <translation>read from digits grouped in thousands</translation>
    </message>
    <message>
        <source>樣本卡:主視窗沒有輸入或超出範圍時轉換的預設卡號,可能不是刷卡</source>
        <translation>sample card: the default card the main window converts when nothing or nothing in range was typed; maybe not a scan</translation>
    </message>
    <message>
        <source>重覆 %1 (就此寫法所知)</source>
        <translation>repeats %1 (as far as this form shows)</translation>
    </message>
    <message>
        <source>重覆 %1</source>
        <translation>repeats %1</translation>
    </message>
    <message>
        <source>衝突 %1 (%2)</source>
        <translation>clashes with %1 (%2)</translation>
    </message>
    <message>
        <source>每種門禁格式都相同</source>
        <translation>the same in every access-control format</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>卡號16進位</source>
        <translation>Card hex</translation>
    </message>
    <message>
        <source>ABA碼</source>
        <translation>ABA</translation>
    </message>
    <message>
        <source>SOCA八碼</source>
        <translation>SOCA 8D</translation>
    </message>
    <message>
        <source>SOYAL門禁機</source>
        <translation>SOYAL</translation>
    </message>
    <message>
        <source>飛麒門禁機</source>
        <translation>Feiqi</translation>
    </message>
    <message>
        <source>手機APP讀出的數字</source>
        <translation>Phone app</translation>
    </message>
    <message>
        <source>反碼10D</source>
        <translation>Reversed 10D</translation>
    </message>
    <message>
        <source>卡威門禁機</source>
        <translation>Kawei</translation>
    </message>
    <message>
        <source>反碼8D1</source>
        <translation>Low 20 bits 8D</translation>
    </message>
    <message>
        <source>反碼8D2</source>
        <translation>Reversed low 20 8D</translation>
    </message>
    <message>
        <source>反推碼用16進位</source>
        <translation>Split hex</translation>
    </message>
    <message>
        <source>反推碼用10進位</source>
        <translation>Split decimal</translation>
    </message>
    <message>
        <source>W26場碼</source>
        <translation>W26 facility code</translation>
    </message>
    <message>
        <source>W26卡號</source>
        <translation>W26 card number</translation>
    </message>
    <message>
        <source>W26韋根框</source>
        <translation>W26 frame</translation>
    </message>
    <message>
        <source>W34韋根框</source>
        <translation>W34 frame</translation>
    </message>
    <message>
        <source>有歧義:卡號 %1 (寫成 %2) 或場碼,卡號 %3 (寫成 &quot;%3&quot;)</source>
        <translation>ambiguous: card %1 (written %2) or facility,card %3 (written &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>卡號欄不明</source>
        <translation>card column unknown</translation>
    </message>
    <message>
        <source>飛麒兩段5碼 (只知低32位元)</source>
        <translation>Feiqi reversed halves (low 32 bits known)</translation>
    </message>
    <message>
        <source>讀成16進位 (含A–F的8、10或14位數)</source>
        <translation>read as hex (8, 10 or 14 digits with A–F)</translation>
    </message>
    <message>
        <source>符合多張卡 %1 (就此寫法所知,不算重覆)</source>
        <translation>matches several cards %1 (as far as this form shows; no repeat)</translation>
    </message>
    <message>
        <source>第 %1 欄</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>第 %1 欄「%2」</source>
        <translation>column %1 “%2”</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>清單的表頭沒有「%1」這一欄;它的欄位是 %2</source>
        <translation>the list&apos;s header has no column “%1”; its columns are %2</translation>
    </message>
    <message>
        <source>%1韋根框</source>
        <translation>%1 frame</translation>
    </message>
    <message>
        <source>7位元組UID (56位元):各格式取後4位元組 %1;只送4位元組的讀卡機常送前4位元組 %2 (十進位 %3),或串接標記88加前3位元組 %4 (十進位 %5)</source>
        <translation>7-byte UID (56 bits): the formats take its last 4 bytes, %1; a reader that sends only 4 bytes usually sends the first 4, %2 (decimal %3), or the cascade tag 88 and the first 3, %4 (decimal %5)</translation>
    </message>
    <message>
        <source>可讀的寫法:卡號 (0012345678、$BC614E、00BC614E)、場碼,卡號 (188,24910)、兩段5碼 (00188:24910)、飛麒兩段5碼 (20065,48128)、千分位 (12,345,678)、卡上印的16進位 (0A004D7603、04A3C6CAE26180)</source>
        <translation>forms read: card (0012345678, $BC614E, 00BC614E), facility,card (188,24910), halves (00188:24910), Feiqi halves (20065,48128), grouped digits (12,345,678), hex as cards print it (0A004D7603, 04A3C6CAE26180)</translation>
    </message>
    <message>
        <source>有歧義:清單裡同樣 %1 位的卡號多半是含A–F的16進位,這一個可能是16進位卡號 %2 (寫成 $%3) 或十進位卡號 %4</source>
        <translation>ambiguous: most cards of %1 digits in this list are hex with A–F; this one may be hex card %2 (write it $%3) or decimal card %4</translation>
    </message>
    <message>
        <source>清單沒有第 %1 欄;它最多只有 %2 欄</source>
        <translation>The list has no column %1: it has at most %2</translation>
    </message>
    <message>
        <source>這一列的欄位比表頭多,對不上表頭,卡號欄不確定 (卡號含逗號時請加引號)</source>
        <translation>This row has more fields than the header, so which one is the card is not known (quote a card written with commas)</translation>
    </message>
    <message>
        <source>有歧義:讀卡機的兩段5碼 (4H+4H,卡號低32位元 %1,寫成 %2) 或飛麒兩段5碼 (卡號低32位元 %3,寫成 %4)</source>
        <translation>Ambiguous: a reader&apos;s halves (4H+4H, low 32 bits of the card %1, written %2) or Feiqi reversed halves (low 32 bits of the card %3, written %4)</translation>
    </message>
    <message>
        <source>合計列,不是卡號</source>
        <translation>A row of totals, not a card</translation>
    </message>
    <message>
        <source>場碼欄是空的:%1 只是W26卡號,不知場碼,未轉換</source>
        <translation>The facility code field is empty: %1 is only a W26 card number, its facility code unknown; not converted</translation>
    </message>
    <message>
        <source>場碼欄的 %1 與這張卡的場碼 %2 不合,未轉換</source>
        <translation>The facility code field&apos;s %1 is not this card&apos;s facility code %2; not converted</translation>
    </message>
    <message>
        <source>表頭之上的標題,不是卡號</source>
        <translation>A title above the header, not a card</translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchTableModel</name>
    <message>
        <source>排序中…</source>
        <translation>Sorting…</translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchTableView</name>
    <message>
        <source>欄位</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>匯出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>CSV (匯入門禁軟體) (*.csv);;Excel 活頁簿 (.xlsx) (*.xlsx)</source>
        <translation>CSV (for access-control software) (*.csv);;Excel workbook (.xlsx) (*.xlsx)</translation>
    </message>
    <message>
        <source>無法寫入「%1」:%2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>正在匯出 %n 列到「%1」…</source>
        <translation>
            <numerusform>Exporting %n row to “%1”…</numerusform>
            <numerusform>Exporting %n rows to “%1”…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>記憶體不足,無法複製這 %n 列;請改用匯出</source>
        <translation>
            <numerusform>Not enough memory to copy this row; export it instead</numerusform>
            <numerusform>Not enough memory to copy these %n rows; export them instead</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>記憶體不足,無法匯出這 %n 列;檔案沒有寫入</source>
        <translation>
            <numerusform>Not enough memory to export this row; the file was not written</numerusform>
            <numerusform>Not enough memory to export these %n rows; the file was not written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::TBatchWindow</name>
    <message>
        <source>批次轉換 - RFID 轉碼工具</source>
        <translation>Batch - RFID card code converter</translation>
    </message>
    <message>
        <source>刷卡或輸入卡號:</source>
        <translation>Scan or type a card:</translation>
    </message>
    <message>
        <source>讀卡機刷卡即加入一列;也可貼上整份清單 (Ctrl+V)</source>
        <translation>Each card scanned adds a row; or paste a whole list (Ctrl+V)</translation>
    </message>
    <message>
        <source>讀取中:%p%</source>
        <translation>Reading: %p%</translation>
    </message>
    <message>
        <source>批次</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>開啟檔案</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>開啟檔案…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>依卡號欄開啟…</source>
        <translation>Open by card column…</translation>
    </message>
    <message>
        <source>開啟一份表格,先選出卡號在哪一欄</source>
        <translation>Open a table, choosing first which column holds the cards</translation>
    </message>
    <message>
        <source>貼上清單</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>取用主視窗記錄</source>
        <translation>Take log</translation>
    </message>
    <message>
        <source>最近的記錄</source>
        <translation>History</translation>
    </message>
    <message>
        <source>開啟最近的記錄…</source>
        <translation>Open history…</translation>
    </message>
    <message>
        <source>清空記錄…</source>
        <translation>Empty history…</translation>
    </message>
    <message>
        <source>最近的記錄…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>匯出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>欄位</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>只顯示需注意的列</source>
        <translation>To check only</translation>
    </message>
    <message>
        <source>重覆、衝突、有歧義、未轉換的列與樣本卡</source>
        <translation>Repeats, clashes, ambiguous and unconverted rows, and sample cards</translation>
    </message>
    <message>
        <source>移除樣本卡</source>
        <translation>Drop samples</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>開啟卡號清單</source>
        <translation>Open a card list</translation>
    </message>
    <message>
        <source>卡號清單 (*.txt *.csv);;所有檔案 (*)</source>
        <translation>Card lists (*.txt *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>開啟卡號表格</source>
        <translation>Open a card table</translation>
    </message>
    <message>
        <source>表格 (*.csv *.txt);;所有檔案 (*)</source>
        <translation>Tables (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>開啟最近的記錄</source>
        <translation>Open history</translation>
    </message>
    <message>
        <source>記錄 (*.txt)</source>
        <translation>History (*.txt)</translation>
    </message>
    <message>
        <source>沒有以前的記錄</source>
        <translation>No earlier history</translation>
    </message>
    <message>
        <source>清空記錄</source>
        <translation>Empty history</translation>
    </message>
    <message>
        <source>已匯出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>卡號.csv</source>
        <translation>cards.csv</translation>
    </message>
    <message>
        <source>共 %1 列:已轉換 %2、超出範圍 %3、不是數字 %4、有歧義 %5;重覆 %6、衝突 %7</source>
        <translation>%1 rows: %2 converted, %3 out of range, %4 not a number, %5 ambiguous; %6 repeats, %7 clashes</translation>
    </message>
    <message>
        <source>;符合多張卡 %1</source>
        <translation>; matching several cards %1</translation>
    </message>
    <message>
        <source>;卡號欄不明 %1</source>
        <translation>; card column unknown %1</translation>
    </message>
    <message numerus="yes">
        <source>刪除以前 %n 個工作階段的記錄檔?本次的記錄會保留。
%1</source>
        <translation>
            <numerusform>Delete the history file of %n earlier session? This session&apos;s history is kept.
%1</numerusform>
            <numerusform>Delete the history files of %n earlier sessions? This session&apos;s history is kept.
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>這 %n 列還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)</source>
        <translation>
            <numerusform>This row is not exported or copied yet. Clear it anyway? (It stays in the history.)</numerusform>
            <numerusform>These %n rows are not exported or copied yet. Clear them anyway? (They stay in the history.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>匯出全部 %n 列 (所有欄位)</source>
        <translation>
            <numerusform>Export the %n row (every column)</numerusform>
            <numerusform>Export all %n rows (every column)</numerusform>
        </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止讀入清單;已加入的這份清單的列會再移除,掃描的卡號都保留</source>
        <translation>Stop reading the list; the rows of it already added are taken out again, and scanned cards stay</translation>
    </message>
    <message numerus="yes">
        <source>已移除樣本卡 %n 列</source>
        <translation>
            <numerusform>Removed %n sample card row</numerusform>
            <numerusform>Removed %n sample card rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已刪除 %n 個記錄檔</source>
        <translation>
            <numerusform>Deleted %n history file</numerusform>
            <numerusform>Deleted %n history files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已複製 %n 列</source>
        <translation>
            <numerusform>Copied %n row</numerusform>
            <numerusform>Copied %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::TColumnPicker</name>
    <message>
        <source>卡號在哪一欄 - %1</source>
        <translation>Which column holds the cards - %1</translation>
    </message>
    <message>
        <source>第 %1 欄</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>清單的前幾行 (第一行若不是卡號,就當作表頭,不轉換):</source>
        <translation>The first lines of the list (a first line that is not a card is the header, not converted):</translation>
    </message>
    <message>
        <source>卡號在:</source>
        <translation>Cards in:</translation>
    </message>
    <message>
        <source>第 %1 欄「%2」</source>
        <translation>Column %1 “%2”</translation>
    </message>
</context>
<context>
    <name>cardcode::TExportProgress</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>cardcode::TFRMTEST</name>
    <message>
        <source>關於 RFID 轉碼工具</source>
        <translation>About the RFID card code converter</translation>
    </message>
    <message>
        <source>RFID 轉碼工具 (cardcode) %1

把門禁卡號轉成門禁機、管理軟體與手機 App 使用的格式。
Converts RFID card numbers into the formats access-control devices expect.

授權 Licence: MIT
Qt %2</source>
        <translation>RFID card code converter (cardcode) %1

Converts RFID card numbers into the formats access-control devices, their software and phone apps expect.

Licence: MIT
Qt %2</translation>
    </message>
    <message>
        <source>批次轉換中有 %1 列、UHF轉換中有 %2 個標籤</source>
        <translation>Batch holds %1 row(s) and UHF %2 tag(s) that are</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>匯出會寫入全部的列與欄位,不論表格現在顯示哪些。</source>
        <translation>Export writes every row and column, whatever the table shows now.</translation>
    </message>
    <message>
        <source>匯出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>不儲存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>記錄.txt</source>
        <translation>log.txt</translation>
    </message>
    <message>
        <source>文字檔 (*.txt);;所有檔案 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>無法寫入「%1」:%2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1還沒有匯出或複製。結束前要匯出嗎?</source>
        <translation>%1 not exported or copied yet. Export before closing?</translation>
    </message>
    <message numerus="yes">
        <source>批次轉換中有 %n 列</source>
        <translation>
            <numerusform>Batch holds %n row that is</numerusform>
            <numerusform>Batch holds %n rows that are</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UHF轉換中有 %n 個標籤</source>
        <translation>
            <numerusform>UHF holds %n tag that is</numerusform>
            <numerusform>UHF holds %n tags that are</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cardcode::THistoryFile</name>
    <message>
        <source>無法建立這個資料夾 (沒有權限,或路徑不能用)</source>
        <translation>Cannot create this folder (no permission, or the path cannot be used)</translation>
    </message>
    <message>
        <source>無法在這個資料夾寫入 (沒有權限)</source>
        <translation>Cannot write in this folder (no permission)</translation>
    </message>
</context>
<context>
    <name>cardcode::TSavedFile</name>
    <message>
        <source>檔案太大,無法整份讀入</source>
        <translation>The file is too large to read whole</translation>
    </message>
    <message>
        <source>這個位置是唯讀的,無法寫入 (%1)</source>
        <translation>This place is read-only and cannot be written (%1)</translation>
    </message>
</context>
<context>
    <name>cardcode::TSession</name>
    <message>
        <source>記憶體不足,無法讀入整份清單</source>
        <translation>Not enough memory to read the whole list</translation>
    </message>
    <message>
        <source>清單是空的,沒有卡號</source>
        <translation>The list is empty: no card numbers</translation>
    </message>
    <message>
        <source>不是文字清單 (含有二進位資料),未讀入</source>
        <translation>Not a text list (it holds binary data); not read</translation>
    </message>
    <message>
        <source>記錄的表頭與重覆報告 %1 行不是卡號,未取用</source>
        <translation>%1 lines of the log (its header and repeat reports) are not cards; not taken</translation>
    </message>
    <message>
        <source>記錄中的 UHF 標籤 %1 行未取用 (請在 UHF轉換 開啟)</source>
        <translation>%1 UHF tag lines of the history not taken (open them in UHF)</translation>
    </message>
    <message>
        <source>這份記錄中沒有 UHF 標籤</source>
        <translation>This history holds no UHF tags</translation>
    </message>
    <message>
        <source>掃描</source>
        <translation>Scanned</translation>
    </message>
    <message>
        <source>貼上%1</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>記錄</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>無法讀取「%1」:%2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>記憶體不足,無法再加入「%1」的卡號</source>
        <translation>Not enough memory to add more cards from &quot;%1&quot;</translation>
    </message>
    <message>
        <source>第一行「%1」是表頭,未轉換</source>
        <translation>The first line, &quot;%1&quot;, is the header: not converted</translation>
    </message>
    <message>
        <source>卡號取自第 %1 欄</source>
        <translation>Cards taken from column %1</translation>
    </message>
    <message>
        <source>,表頭未轉換</source>
        <translation>; the header is not converted</translation>
    </message>
    <message>
        <source>記憶體不足,無法以新的設定重讀標籤;標籤仍在記錄中</source>
        <translation>Not enough memory to read the tags again with the new settings; the tags are still in the history</translation>
    </message>
    <message>
        <source>無法寫入記錄檔「%1」:%2。卡號仍在視窗中,請記得匯出或存檔</source>
        <translation>Cannot write the history file &quot;%1&quot;: %2. The cards are still in the window: remember to export or save them</translation>
    </message>
    <message>
        <source>卡號欄不明:%1都可能是卡號,未轉換;請用「依卡號欄開啟…」選擇</source>
        <translation>Card column unknown: %1 could each hold the cards; nothing converted. Choose one with Open by card column…</translation>
    </message>
    <message>
        <source>第 %1 行「%2」是表頭,未轉換</source>
        <translation>Line %1, &quot;%2&quot;, is the header: not converted</translation>
    </message>
    <message>
        <source>,讀作16進位</source>
        <translation>, read as hex</translation>
    </message>
    <message>
        <source>,場碼取自%1</source>
        <translation>, facility codes from %1</translation>
    </message>
    <message>
        <source>,第 %1 行是表頭,未轉換</source>
        <translation>; line %1 is the header, not converted</translation>
    </message>
</context>
<context>
    <name>cardcode::TUhfWindow</name>
    <message>
        <source>UHF轉換 - RFID 轉碼工具</source>
        <translation>UHF - RFID card code converter</translation>
    </message>
    <message>
        <source>UHF標籤</source>
        <translation>UHF tags</translation>
    </message>
    <message>
        <source>韋根框</source>
        <translation>Wiegand frames</translation>
    </message>
    <message>
        <source>比對</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>去掉前面的PC字組</source>
        <translation>Drop the PC word</translation>
    </message>
    <message>
        <source>讀卡機送出 PC+EPC 時,前面多出的4位16進位</source>
        <translation>The 4 extra hex digits in front when the reader sends PC+EPC</translation>
    </message>
    <message>
        <source>起始位元組</source>
        <translation>Start byte</translation>
    </message>
    <message>
        <source>不勾選:取最後3個(W26)和最後4個(W34)位元組,讀卡機的預設</source>
        <translation>Unticked: the last 3 (W26) and last 4 (W34) bytes, the readers&apos; default</translation>
    </message>
    <message>
        <source>第 </source>
        <translation>byte </translation>
    </message>
    <message>
        <source> 個 (從1算起)</source>
        <translation> (from 1)</translation>
    </message>
    <message>
        <source>位元組反序</source>
        <translation>Reverse bytes</translation>
    </message>
    <message>
        <source>位元反相 (D0/D1對調)</source>
        <translation>Invert bits (D0/D1 swapped)</translation>
    </message>
    <message>
        <source>掃描或輸入標籤的16進位 (EPC),按 Enter 加入</source>
        <translation>Scan or type a tag&apos;s hex (EPC), Enter adds it</translation>
    </message>
    <message>
        <source>開啟檔案…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>開啟標籤清單</source>
        <translation>Open a tag list</translation>
    </message>
    <message>
        <source>標籤清單 (*.txt *.csv);;所有檔案 (*)</source>
        <translation>Tag lists (*.txt *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>匯出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>UHF標籤.csv</source>
        <translation>uhf-tags.csv</translation>
    </message>
    <message>
        <source>欄位</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>只顯示需注意的列</source>
        <translation>Only rows to check</translation>
    </message>
    <message>
        <source>重覆、衝突與不是標籤的列</source>
        <translation>Repeats, clashes and rows that are no tag</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>韋根框:二進位數字,或16進位加位元數,如 2F623AE/26;按 Enter 解碼</source>
        <translation>Wiegand frame: binary digits, or hex and the bit count, e.g. 2F623AE/26; Enter decodes</translation>
    </message>
    <message>
        <source>編碼</source>
        <translation>Encode</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>場碼</source>
        <translation>Facility code</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>讀卡機、標籤或卡片上的號碼</source>
        <translation>The number on the reader, the tag or the card</translation>
    </message>
    <message>
        <source>控制器或軟體顯示的號碼</source>
        <translation>The number the controller or its software shows</translation>
    </message>
    <message>
        <source>卡片這邊</source>
        <translation>Card side</translation>
    </message>
    <message>
        <source>控制器這邊</source>
        <translation>Controller side</translation>
    </message>
    <message>
        <source>共 %1 列:標籤 %2、不是標籤 %3;重覆 %4、衝突 %5</source>
        <translation>%1 rows: %2 tags, %3 no tag; %4 repeats, %5 clashes</translation>
    </message>
    <message>
        <source>位元組對照:加入標籤後顯示讀卡機送出的位元組</source>
        <translation>Bytes: once a tag is added, the bytes the reader sends show here</translation>
    </message>
    <message>
        <source>位元組對照 (藍底:W34 的4個位元組;粗體:W26 的3個位元組):</source>
        <translation>Bytes (blue: the 4 bytes of W34; bold: the 3 bytes of W26):</translation>
    </message>
    <message>
        <source>已匯出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>格式 (format)</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>場碼 (facility)</source>
        <translation>Facility code</translation>
    </message>
    <message>
        <source>卡號 (card)</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>同位檢查 (parity)</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>相符</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>韋根框「%1」的解讀</source>
        <translation>Readings of the Wiegand frame &quot;%1&quot;</translation>
    </message>
    <message>
        <source>請輸入十進位的場碼和卡號</source>
        <translation>Type the facility code and the card number in decimal</translation>
    </message>
    <message>
        <source>找不到能把第一個號碼變成第二個的轉換。兩個號碼對照:

</source>
        <translation>No transform takes the first number to the second. The two side by side:

</translation>
    </message>
    <message>
        <source>16進位  %1
        %2

二進位  %3
        %4
</source>
        <translation>hex     %1
        %2

binary  %3
        %4
</translation>
    </message>
    <message numerus="yes">
        <source>這 %n 個標籤還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)</source>
        <translation>
            <numerusform>This tag is not exported or copied yet. Clear it anyway? (It stays in the history.)</numerusform>
            <numerusform>These %n tags are not exported or copied yet. Clear them anyway? (They stay in the history.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>匯出全部 %n 個標籤 (所有欄位)</source>
        <translation>
            <numerusform>Export the %n tag (every column)</numerusform>
            <numerusform>Export all %n tags (every column)</numerusform>
        </translation>
    </message>
    <message>
        <source>解碼:位數相同的每種格式都列出,同位檢查相符的在前</source>
        <translation>Decode: every format of that bit count, those whose parity holds first</translation>
    </message>
    <message>
        <source>發行次數 (issue)</source>
        <translation>Issue level</translation>
    </message>
    <message>
        <source>OEM 碼 (oem)</source>
        <translation>OEM code</translation>
    </message>
    <message>
        <source>問題 (problem)</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>不符</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>格式有發行次數時;空白為 0</source>
        <translation>for formats with an issue level; empty for 0</translation>
    </message>
    <message>
        <source>格式有 OEM 碼時;空白為格式慣用的值</source>
        <translation>for formats with an OEM code; empty for the format&apos;s usual one</translation>
    </message>
    <message>
        <source>發行次數</source>
        <translation>Issue level</translation>
    </message>
    <message>
        <source>OEM 碼</source>
        <translation>OEM code</translation>
    </message>
    <message numerus="yes">
        <source>已複製 %n 列</source>
        <translation>
            <numerusform>Copied %n row</numerusform>
            <numerusform>Copied %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>name</translation>
    </message>
    <message>
        <source>樣式,一個位元一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</source>
        <translation>pattern, a letter a bit, e.g. PFFFFFFFFIIIIiiiiiiiiiiiiP</translation>
    </message>
    <message>
        <source>儲存格式</source>
        <translation>Save layout</translation>
    </message>
    <message>
        <source>刪除格式</source>
        <translation>Remove layout</translation>
    </message>
    <message>
        <source>自訂格式:F 場碼、I 或 C 卡號、L 發行次數、M OEM 碼,大寫歸偶同位 E、小寫歸奇同位 O;P 在頭是偶同位、在尾是奇同位;0、1 是固定的位元</source>
        <translation>Your own layout: F facility code, I or C card number, L issue level, M OEM code, upper case under the even parity bit E, lower case under the odd one O; P first is even parity, P last odd; 0 and 1 are fixed bits</translation>
    </message>
    <message numerus="yes">
        <source>已儲存格式 %1 (%n 個位元):解碼、編碼和批次視窗的韋根框欄都會用到</source>
        <translation>
            <numerusform>Layout %1 saved (%n bit): decoding, encoding and the batch window&apos;s frame columns use it</numerusform>
            <numerusform>Layout %1 saved (%n bits): decoding, encoding and the batch window&apos;s frame columns use it</numerusform>
        </translation>
    </message>
    <message>
        <source>已刪除格式 %1</source>
        <translation>Layout %1 removed</translation>
    </message>
    <message>
        <source>沒有名為「%1」的自訂格式</source>
        <translation>No layout of your own is named &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>cardcode::TXlsxFile</name>
    <message>
        <source>暫存資料夾「%1」的名稱含有系統字碼頁沒有的字,無法建立 Excel 檔</source>
        <translation>The temporary folder &quot;%1&quot; has a name with characters the system code page lacks: cannot make the Excel file</translation>
    </message>
    <message>
        <source>暫存資料夾「%1」%2</source>
        <translation>Temporary folder &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>輸入 (input)</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>位元數 (bits)</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>16進位 (hex)</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>格式 (format)</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>場碼 (facility)</source>
        <translation>Facility code</translation>
    </message>
    <message>
        <source>卡號 (card)</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>問題 (problem)</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>二進位 (binary)</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>鍵 (key)</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>說明 (transform)</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>找不到能把第一個號碼變成第二個的轉換</source>
        <translation>no transform takes the first number to the second</translation>
    </message>
    <message>
        <source>發行次數 (issue)</source>
        <translation>Issue level</translation>
    </message>
    <message>
        <source>OEM 碼 (oem)</source>
        <translation>OEM code</translation>
    </message>
    <message>
        <source>同位檢查 (parity)</source>
        <translation>Parity</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>已輸入:%1</source>
        <translation>Typed: %1</translation>
    </message>
    <message>
        <source>錯誤:%1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>轉換%1次</source>
        <translation>Conv %1</translation>
    </message>
    <message>
        <source>重覆x次</source>
        <translation>Rep x</translation>
    </message>
</context>
<context>
    <name>match</name>
    <message>
        <source>每個位元都反相:控制器端的D0和D1接反了</source>
        <translation>every bit inverted: D0 and D1 are swapped at the controller</translation>
    </message>
    <message>
        <source>前後兩半(各16位元)對調了</source>
        <translation>the two 16-bit halves swapped</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是兩倍:讀卡機和控制器的韋根位數不同(例如W34讀卡機接在W26輸入)</source>
        <translation>one bit off, the controller&apos;s number is twice: reader and controller differ in Wiegand bits (a W34 reader on a W26 input, say)</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是一半:讀卡機和控制器的韋根位數不同(例如W26讀卡機接在W34輸入)</source>
        <translation>one bit off, the controller&apos;s number is half: reader and controller differ in Wiegand bits (a W26 reader on a W34 input, say)</translation>
    </message>
    <message>
        <source>%1位元韋根框</source>
        <translation>%1-bit Wiegand frame</translation>
    </message>
    <message>
        <source>讀的是%1韋根框裡的場碼和卡號</source>
        <translation>reads the facility code and card number in the %1 frame</translation>
    </message>
    <message>
        <source>讀的是韋根框頭尾同位位元之間的資料位元</source>
        <translation>reads the data bits between the frame&apos;s parity bits</translation>
    </message>
    <message>
        <source>UHF標籤 (%1位元組)</source>
        <translation>UHF tag (%1 bytes)</translation>
    </message>
    <message>
        <source>控制器收到的是EPC的第%1–%2位元組(最後%3個位元組,讀卡機的預設)</source>
        <translation>the controller gets bytes %1–%2 of the EPC (the last %3 bytes, the readers&apos; default)</translation>
    </message>
    <message>
        <source>控制器收到的是EPC的第%1–%2位元組</source>
        <translation>the controller gets bytes %1–%2 of the EPC</translation>
    </message>
    <message>
        <source>場碼,卡號 (低24位元)</source>
        <translation>facility,card (low 24 bits)</translation>
    </message>
    <message>
        <source>前後兩半 (低32位元)</source>
        <translation>two halves (low 32 bits)</translation>
    </message>
    <message>
        <source>控制器把32位元分成前後兩個16位元數字(高:低)顯示</source>
        <translation>the controller shows the 32 bits as two 16-bit numbers (high:low)</translation>
    </message>
    <message>
        <source>卡號</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>「%1」:卡號不會是負數</source>
        <translation>&quot;%1&quot;: a card number is never negative</translation>
    </message>
    <message>
        <source>「%1」比任何卡號都大</source>
        <translation>&quot;%1&quot; is larger than any card number</translation>
    </message>
    <message>
        <source>「%1」不是卡號、韋根框或標籤</source>
        <translation>&quot;%1&quot; is no card number, Wiegand frame or tag</translation>
    </message>
    <message>
        <source>控制器只取低24位元,當成場碼,卡號(W26)</source>
        <translation>the controller takes the low 24 bits as facility,card (W26)</translation>
    </message>
    <message>
        <source>控制器只取低32位元(W34 / 8H10D)</source>
        <translation>the controller takes the low 32 bits (W34 / 8H10D)</translation>
    </message>
    <message>
        <source>兩邊是同一個號碼</source>
        <translation>both sides are the same number</translation>
    </message>
    <message>
        <source>差一個位元,控制器的數字是兩倍再加一:多讀進了一個值為1的位元(例如把結尾的同位位元當成資料)</source>
        <translation>one bit off, the controller&apos;s number is twice plus one: an extra 1 bit was read in (the trailing parity bit taken as data, say)</translation>
    </message>
    <message>
        <source>飛麒兩段5碼 (低32位元)</source>
        <translation>Feiqi reversed halves (low 32 bits)</translation>
    </message>
    <message>
        <source>控制器把4個位元組倒過來,再分成前後兩個16位元數字顯示(飛麒門禁機的寫法)</source>
        <translation>the controller reverses the 4 bytes, then shows them as two 16-bit numbers (as Feiqi controllers print them)</translation>
    </message>
    <message>
        <source>位元組順序相反:一邊從第一個位元組讀起,另一邊從最後一個讀起(例如手機APP對讀卡機,或讀卡機設成位元組反序)</source>
        <translation>bytes in reverse order: one side reads from the first byte, the other from the last (a phone app against a reader, or a reader set to reverse its bytes, say)</translation>
    </message>
    <message>
        <source>整串位元的順序相反:一邊從最高位元送起,另一邊從最低位元送起</source>
        <translation>every bit in reverse order: one side sends the highest bit first, the other the lowest</translation>
    </message>
    <message>
        <source>每個位元組裡的位元順序相反:讀卡機每個位元組先送最低位元</source>
        <translation>the bits of each byte in reverse order: the reader sends each byte lowest bit first</translation>
    </message>
    <message>
        <source>整串位元的順序相反,每個位元也反相:讀卡機的D0和D1接反,又從另一頭送起</source>
        <translation>every bit in reverse order and inverted: the reader&apos;s D0 and D1 are swapped and it sends from the other end</translation>
    </message>
    <message>
        <source>每個位元組裡的位元順序相反,每個位元也反相:讀卡機每個位元組先送最低位元,D0和D1又接反了</source>
        <translation>the bits of each byte in reverse order and inverted: the reader sends each byte lowest bit first, and D0 and D1 are swapped</translation>
    </message>
    <message>
        <source>位元組順序相反,每個位元也反相</source>
        <translation>bytes in reverse order and every bit inverted</translation>
    </message>
    <message>
        <source>讀的是%1韋根框裡的卡號</source>
        <translation>reads the card number in the %1 frame</translation>
    </message>
    <message>
        <source>把韋根框頭尾的同位位元也當成資料,讀了整個%1位元</source>
        <translation>the frame&apos;s parity bits are read as data too: all %1 bits</translation>
    </message>
    <message>
        <source>韋根框沒有同位位元,%1個位元都是資料</source>
        <translation>the frame has no parity bits: all %1 bits are data</translation>
    </message>
    <message>
        <source>4位元組UID</source>
        <translation>4-byte UID</translation>
    </message>
    <message>
        <source>EM4100 ID (40位元)</source>
        <translation>EM4100 ID (40 bits)</translation>
    </message>
    <message>
        <source>這是125kHz EM4100卡的ID (40位元)</source>
        <translation>the 40-bit ID of a 125 kHz EM4100 card</translation>
    </message>
    <message>
        <source>7位元組UID (56位元)</source>
        <translation>7-byte UID (56 bits)</translation>
    </message>
    <message>
        <source>讀卡機送的是串接標記88加上UID的前3個位元組(7位元組UID第一輪防衝突的回答)</source>
        <translation>the reader sends the cascade tag 88 and the UID&apos;s first 3 bytes (a 7-byte UID&apos;s answer in the first anticollision round)</translation>
    </message>
    <message>
        <source>讀卡機只送前%1個位元組</source>
        <translation>the reader sends only the first %1 bytes</translation>
    </message>
    <message>
        <source>讀卡機或飛麒的兩段5碼 (低32位元)</source>
        <translation>A reader&apos;s halves or Feiqi reversed halves (low 32 bits)</translation>
    </message>
</context>
<context>
    <name>uhf</name>
    <message>
        <source>W26位元組</source>
        <translation>W26 bytes</translation>
    </message>
    <message>
        <source>W26場碼,卡號</source>
        <translation>W26 facility,card</translation>
    </message>
    <message>
        <source>W26韋根框</source>
        <translation>W26 frame</translation>
    </message>
    <message>
        <source>W34位元組</source>
        <translation>W34 bytes</translation>
    </message>
    <message>
        <source>讀卡機設定</source>
        <translation>Reader settings</translation>
    </message>
    <message>
        <source>W26、W34</source>
        <translation>W26, W34</translation>
    </message>
    <message>
        <source>「%1」不是標籤:請寫它的十六進位數字,可用空格、「:」或「-」隔開</source>
        <translation>&quot;%1&quot; is no tag: write its hex digits, apart or separated by spaces, &quot;:&quot; or &quot;-&quot;</translation>
    </message>
    <message>
        <source>空的標籤</source>
        <translation>empty tag</translation>
    </message>
    <message>
        <source>「%1」的十六進位數字是奇數個:標籤是整個的位元組</source>
        <translation>&quot;%1&quot; has an odd number of hex digits: a tag is whole bytes</translation>
    </message>
    <message>
        <source>標籤的 PC 字之後沒有位元組</source>
        <translation>no bytes after the tag&apos;s PC word</translation>
    </message>
    <message>
        <source>標籤只有 %1 個位元組:W34 要取 4 個</source>
        <translation>the tag has only %1 bytes: W34 takes 4</translation>
    </message>
    <message>
        <source>標籤有 %1 個位元組:W34 無法從第 %2 個起取 4 個 (位元組從 1 算起)</source>
        <translation>the tag has %1 bytes: W34 cannot take 4 from byte %2 (counted from 1)</translation>
    </message>
    <message>
        <source>標籤 (tag)</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>W26位元組 (w26Bytes)</source>
        <translation>W26 bytes</translation>
    </message>
    <message>
        <source>W26場碼,卡號 (w26)</source>
        <translation>W26 facility,card</translation>
    </message>
    <message>
        <source>W26韋根框 (w26Frame)</source>
        <translation>W26 frame</translation>
    </message>
    <message>
        <source>W34位元組 (w34Bytes)</source>
        <translation>W34 bytes</translation>
    </message>
    <message>
        <source>W34卡號 (w34)</source>
        <translation>W34 card number</translation>
    </message>
    <message>
        <source>W34韋根框 (w34Frame)</source>
        <translation>W34 frame</translation>
    </message>
    <message>
        <source>標記 (flags)</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>問題 (error)</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>wiegand</name>
    <message>
        <source>HID 26位元</source>
        <translation>HID 26-bit</translation>
    </message>
    <message>
        <source>HID 34位元</source>
        <translation>HID 34-bit</translation>
    </message>
    <message>
        <source>HID Corporate 1000 35位元</source>
        <translation>HID Corporate 1000 35-bit</translation>
    </message>
    <message>
        <source>HID 37位元,只有卡號</source>
        <translation>HID 37-bit, card number only</translation>
    </message>
    <message>
        <source>HID 37位元,含場碼</source>
        <translation>HID 37-bit with facility code</translation>
    </message>
    <message>
        <source>HID Corporate 1000 48位元</source>
        <translation>HID Corporate 1000 48-bit</translation>
    </message>
    <message>
        <source>請寫二進位數字,或十六進位加上位元數,如 2F623AE/26</source>
        <translation>write binary digits, or hex and the bit count, e.g. 2F623AE/26</translation>
    </message>
    <message>
        <source>「%1」:「/」後的位元數須為 1 到 %2</source>
        <translation>&quot;%1&quot;: the bit count after &quot;/&quot; must be 1 to %2</translation>
    </message>
    <message>
        <source>「%1」:「/」前只能有十六進位數字</source>
        <translation>&quot;%1&quot;: only hex digits may come before &quot;/&quot;</translation>
    </message>
    <message>
        <source>「%1」:%2 超過 %3 位元</source>
        <translation>&quot;%1&quot;: %2 is more than %3 bits</translation>
    </message>
    <message>
        <source>「%1」不是韋根框:%2</source>
        <translation>&quot;%1&quot; is no Wiegand frame: %2</translation>
    </message>
    <message>
        <source>「%1」超過 %2 位元</source>
        <translation>&quot;%1&quot; is more than %2 bits</translation>
    </message>
    <message>
        <source>沒有韋根框:%1</source>
        <translation>no Wiegand frame: %1</translation>
    </message>
    <message>
        <source>第 %1–%2 位元</source>
        <translation>bits %1–%2</translation>
    </message>
    <message>
        <source>交錯的 %1 個位元</source>
        <translation>%1 interleaved bits</translation>
    </message>
    <message>
        <source>第 %1 位元的同位檢查不符 (奇同位,涵蓋%2)</source>
        <translation>parity bit %1 does not hold (odd, over %2)</translation>
    </message>
    <message>
        <source>第 %1 位元的同位檢查不符 (偶同位,涵蓋%2)</source>
        <translation>parity bit %1 does not hold (even, over %2)</translation>
    </message>
    <message>
        <source>%1 沒有場碼:只給卡號即可</source>
        <translation>%1 has no facility code: give the card number only</translation>
    </message>
    <message>
        <source>%1 需要場碼和卡號</source>
        <translation>%1 needs a facility code and a card number</translation>
    </message>
    <message>
        <source>場碼 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>facility code %1 is out of the range of %2: 0 to %3</translation>
    </message>
    <message>
        <source>卡號 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>card number %1 is out of the range of %2: 0 to %3</translation>
    </message>
    <message>
        <source>沒有 %1 位元的格式 (已知的長度:%2)</source>
        <translation>no format of %1 bits (known lengths: %2)</translation>
    </message>
    <message>
        <source>Indala 26位元</source>
        <translation>Indala 26-bit</translation>
    </message>
    <message>
        <source>Tecom 26位元</source>
        <translation>Tecom 26-bit</translation>
    </message>
    <message>
        <source>Indala 27位元</source>
        <translation>Indala 27-bit</translation>
    </message>
    <message>
        <source>Indala ASC 27位元</source>
        <translation>Indala ASC 27-bit</translation>
    </message>
    <message>
        <source>Tecom 27位元</source>
        <translation>Tecom 27-bit</translation>
    </message>
    <message>
        <source>2804 韋根 28位元</source>
        <translation>2804 Wiegand 28-bit</translation>
    </message>
    <message>
        <source>Indala 29位元</source>
        <translation>Indala 29-bit</translation>
    </message>
    <message>
        <source>ATS 韋根 30位元</source>
        <translation>ATS Wiegand 30-bit</translation>
    </message>
    <message>
        <source>HID ADT 31位元</source>
        <translation>HID ADT 31-bit</translation>
    </message>
    <message>
        <source>HID Check Point 32位元</source>
        <translation>HID Check Point 32-bit</translation>
    </message>
    <message>
        <source>HID Hewlett-Packard 32位元</source>
        <translation>HID Hewlett-Packard 32-bit</translation>
    </message>
    <message>
        <source>Kastle 32位元</source>
        <translation>Kastle 32-bit</translation>
    </message>
    <message>
        <source>Indala/Kantech KFS 32位元</source>
        <translation>Indala/Kantech KFS 32-bit</translation>
    </message>
    <message>
        <source>韋根 32位元</source>
        <translation>Wiegand 32-bit</translation>
    </message>
    <message>
        <source>HID D10202 33位元</source>
        <translation>HID D10202 33-bit</translation>
    </message>
    <message>
        <source>Honeywell/Northern N10002 34位元</source>
        <translation>Honeywell/Northern N10002 34-bit</translation>
    </message>
    <message>
        <source>Indala Optus 34位元</source>
        <translation>Indala Optus 34-bit</translation>
    </message>
    <message>
        <source>Cardkey Smartpass 34位元</source>
        <translation>Cardkey Smartpass 34-bit</translation>
    </message>
    <message>
        <source>BQT 34位元</source>
        <translation>BQT 34-bit</translation>
    </message>
    <message>
        <source>HID KeyScan 36位元</source>
        <translation>HID KeyScan 36-bit</translation>
    </message>
    <message>
        <source>HID Simplex 36位元</source>
        <translation>HID Simplex 36-bit</translation>
    </message>
    <message>
        <source>HID Simplex Grinnell 36位元</source>
        <translation>HID Simplex Grinnell 36-bit</translation>
    </message>
    <message>
        <source>HID Siemens 36位元</source>
        <translation>HID Siemens 36-bit</translation>
    </message>
    <message>
        <source>HID H10320 37位元</source>
        <translation>HID H10320 37-bit</translation>
    </message>
    <message>
        <source>HID P10004 PCSC 37位元</source>
        <translation>HID P10004 PCSC 37-bit</translation>
    </message>
    <message>
        <source>HID 通用 37位元</source>
        <translation>HID Generic 37-bit</translation>
    </message>
    <message>
        <source>PointGuard MDI 37位元</source>
        <translation>PointGuard MDI 37-bit</translation>
    </message>
    <message>
        <source>Cansec C37 37位元</source>
        <translation>Cansec C37 37-bit</translation>
    </message>
    <message>
        <source>BQT 38位元</source>
        <translation>BQT 38-bit</translation>
    </message>
    <message>
        <source>ISCS 38位元</source>
        <translation>ISCS 38-bit</translation>
    </message>
    <message>
        <source>Pyramid 39位元</source>
        <translation>Pyramid 39-bit</translation>
    </message>
    <message>
        <source>HID P10001 Honeywell 40位元</source>
        <translation>HID P10001 Honeywell 40-bit</translation>
    </message>
    <message>
        <source>Casi-Rusco 40位元</source>
        <translation>Casi-Rusco 40-bit</translation>
    </message>
    <message>
        <source>Verkada 40位元</source>
        <translation>Verkada 40-bit</translation>
    </message>
    <message>
        <source>Bundy 打卡鐘 40位元</source>
        <translation>Bundy TimeClock 40-bit</translation>
    </message>
    <message>
        <source>Defcon RFCTF 自訂 42位元</source>
        <translation>Custom Defcon RFCTF 42-bit</translation>
    </message>
    <message>
        <source>HID H800002 46位元</source>
        <translation>HID H800002 46-bit</translation>
    </message>
    <message>
        <source>WatchNET 55位元</source>
        <translation>WatchNET 55-bit</translation>
    </message>
    <message>
        <source>Avigilon 56位元</source>
        <translation>Avigilon 56-bit</translation>
    </message>
    <message>
        <source>Inner Range 56位元</source>
        <translation>Inner Range 56-bit</translation>
    </message>
    <message>
        <source>第 %1 位元</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>%1應為 %2</source>
        <translation>%1 should be %2</translation>
    </message>
    <message>
        <source>卡號的%1不全是 0 到 9 的數字</source>
        <translation>the card number&apos;s %1 are not all digits 0 to 9</translation>
    </message>
    <message>
        <source>發行次數 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>issue level %1 is out of the range of %2: 0 to %3</translation>
    </message>
    <message>
        <source>%1 沒有發行次數</source>
        <translation>%1 has no issue level</translation>
    </message>
    <message>
        <source>OEM 碼 %1 超出 %2 的範圍:0 到 %3</source>
        <translation>OEM code %1 is out of the range of %2: 0 to %3</translation>
    </message>
    <message>
        <source>%1 沒有 OEM 碼</source>
        <translation>%1 has no OEM code</translation>
    </message>
    <message>
        <source>%1 的%2固定為 %3 (十進位 %4)</source>
        <translation>%1 always has %3 in %2 (decimal %4)</translation>
    </message>
    <message>
        <source>%1 位元的格式有 %2 種,%3 種的同位檢查相符</source>
        <translation>%2 formats of %1 bits, parity holds in %3</translation>
    </message>
    <message>
        <source>韋根 26位元,24 位元卡號</source>
        <translation>Wiegand 26-bit, 24-bit card number</translation>
    </message>
    <message>
        <source>韋根 32位元,30 位元卡號</source>
        <translation>Wiegand 32-bit, 30-bit card number</translation>
    </message>
    <message>
        <source>韋根 34位元,32 位元卡號</source>
        <translation>Wiegand 34-bit, 32-bit card number</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 36位元</source>
        <translation>ZKTeco Wiegand 36-bit</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 36位元 (36a)</source>
        <translation>ZKTeco Wiegand 36-bit (36a)</translation>
    </message>
    <message>
        <source>韋根 42位元,40 位元卡號</source>
        <translation>Wiegand 42-bit, 40-bit card number</translation>
    </message>
    <message>
        <source>ZKTeco 韋根 50位元</source>
        <translation>ZKTeco Wiegand 50-bit</translation>
    </message>
    <message>
        <source>場碼 (F)</source>
        <translation>the facility code (F)</translation>
    </message>
    <message>
        <source>卡號 (I、C)</source>
        <translation>the card number (I, C)</translation>
    </message>
    <message>
        <source>發行次數 (L)</source>
        <translation>the issue level (L)</translation>
    </message>
    <message>
        <source>OEM 碼 (M)</source>
        <translation>the OEM code (M)</translation>
    </message>
    <message>
        <source>自訂格式須有名稱</source>
        <translation>A layout of your own needs a name</translation>
    </message>
    <message>
        <source>自訂格式的名稱「%1」不能有空白或「=」</source>
        <translation>The layout&apos;s name &quot;%1&quot; cannot hold spaces or &quot;=&quot;</translation>
    </message>
    <message>
        <source>「%1」是格式表裡已有的格式名稱,請換一個名稱</source>
        <translation>&quot;%1&quot; names a format of the table already: choose another name</translation>
    </message>
    <message>
        <source>樣式是空的:請每個位元寫一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP</source>
        <translation>The pattern is empty: write a letter a bit, e.g. PFFFFFFFFIIIIiiiiiiiiiiiiP</translation>
    </message>
    <message>
        <source>樣式有 %1 個位元,最多只能有 %2 個</source>
        <translation>The pattern has %1 bits; at most %2 are allowed</translation>
    </message>
    <message>
        <source>%1 的字母不相連:第 %2 位元後斷開,第 %3 位元又出現</source>
        <translation>The letters of %1 are not together: they stop after bit %2 and come again at bit %3</translation>
    </message>
    <message>
        <source>樣式第 %1 位元又是偶同位位元:第 %2 位元已是</source>
        <translation>Pattern bit %1 is a second even parity bit: bit %2 is one already</translation>
    </message>
    <message>
        <source>樣式第 %1 位元又是奇同位位元:第 %2 位元已是</source>
        <translation>Pattern bit %1 is a second odd parity bit: bit %2 is one already</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的 P 不在頭尾:P 在第一個位元是偶同位,在最後一個位元是奇同位</source>
        <translation>The P of pattern bit %1 is neither first nor last: a P first is even parity, a P last odd</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的「%2」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1</source>
        <translation>The &quot;%2&quot; of pattern bit %1 is no pattern letter: use F, I, C, L, M (upper case under even parity, lower case under odd), E, O, P, 0, 1</translation>
    </message>
    <message>
        <source>樣式沒有卡號:請用 I 或 C 寫出卡號的位元</source>
        <translation>The pattern has no card number: write its bits as I or C</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的偶同位沒有涵蓋的位元:偶同位涵蓋大寫的字母,樣式裡沒有</source>
        <translation>The even parity of pattern bit %1 covers nothing: it covers the upper-case letters, and the pattern has none</translation>
    </message>
    <message>
        <source>樣式第 %1 位元的奇同位沒有涵蓋的位元:奇同位涵蓋小寫的字母,樣式裡沒有</source>
        <translation>The odd parity of pattern bit %1 covers nothing: it covers the lower-case letters, and the pattern has none</translation>
    </message>
    <message>
        <source>已經有名為「%1」的自訂格式</source>
        <translation>A layout of your own is named &quot;%1&quot; already</translation>
    </message>
    <message>
        <source>%1 最多 %2 個位元:第 %3 位元已是它的第 %4 個</source>
        <translation>%1 takes at most %2 bits: bit %3 is already its bit number %4</translation>
    </message>
</context>
</TS>
