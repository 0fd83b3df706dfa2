<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backup</name>
    <message>
        <source>The copy does not read back whole: %1</source>
        <translation>Die Kopie lässt sich nicht vollständig zurücklesen: %1</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was copied.</source>
        <translation>%1 existiert bereits; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The copy did not fit there, and nothing was written; make room or choose another place.</source>
        <translation>Der Datenträger mit %1 ist voll. Die Kopie passte dort nicht hin, und es wurde nichts geschrieben; schaffen Sie Platz oder wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The library file cannot be read: %1</source>
        <translation>Die Bibliotheksdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger mit %1 ist voll.</translation>
    </message>
    <message>
        <source>%1 is the library file itself; a backup never replaces it. Choose another file.</source>
        <translation>%1 ist die Bibliotheksdatei selbst; eine Sicherung ersetzt sie nie. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is the library&apos;s journal, which holds a write in progress; a backup never replaces it. Choose another file.</source>
        <translation>%1 ist das Journal der Bibliothek mit einem laufenden Schreibvorgang; eine Sicherung ersetzt es nie. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is the library&apos;s settings file, which holds its key; a backup never replaces it. Choose another file.</source>
        <translation>%1 ist die Einstellungsdatei der Bibliothek mit ihrem Schlüssel; eine Sicherung ersetzt sie nie. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is a copy kept in the library&apos;s backups folder; a backup never replaces it. Choose another file.</source>
        <translation>%1 ist eine Kopie im Sicherungsordner der Bibliothek; eine Sicherung ersetzt sie nie. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is backed up with the server&apos;s own tools (pg_dump); nothing was copied.</source>
        <translation>Eine Bibliothek auf einem PostgreSQL-Server wird mit den Werkzeugen des Servers (pg_dump) gesichert; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>There is no automatic copy beside it that reads whole; put back the newest backup you keep with File &gt; Restore....</source>
        <translation>Daneben liegt keine vollständig lesbare automatische Kopie; spielen Sie die neueste Sicherung, die Sie aufbewahren, mit Datei &gt; Wiederherstellen... zurück.</translation>
    </message>
    <message>
        <source>The newest automatic copy that reads whole is %1. To put it back, an administrator chooses File &gt; Restore... and that file, or runs ostrel-shelvane-admin restore &quot;%1&quot; while the program is closed.</source>
        <translation>Die neueste vollständig lesbare automatische Kopie ist %1. Zum Zurückspielen wählt ein Administrator Datei &gt; Wiederherstellen... und diese Datei oder führt bei geschlossenem Programm ostrel-shelvane-admin restore &quot;%1&quot; aus.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2
%3</source>
        <translation>%1 ist beschädigt: %2
%3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <source>An empty key has no barcode.</source>
        <translation>Ein leerer Schlüssel hat keinen Barcode.</translation>
    </message>
    <message>
        <source>%1 has the character %2, which %3 cannot carry so that a scanner gives it back.</source>
        <translation>%1 enthält das Zeichen %2, das %3 nicht so codieren kann, dass ein Scanner es wiedergibt.</translation>
    </message>
    <message>
        <source>There was no memory to make the barcode of %1.</source>
        <translation>Für den Barcode von %1 war nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>%1 has no %2 barcode: %3</source>
        <translation>%1 hat keinen %2-Barcode: %3</translation>
    </message>
    <message>
        <source>%1 is too long for this label: its narrowest bars would be %2 mm wide, and scanners need %3 mm.</source>
        <translation>%1 ist zu lang für dieses Etikett: Die schmalsten Striche wären %2 mm breit, Scanner brauchen %3 mm.</translation>
    </message>
</context>
<context>
    <name>BookLabelDialog</name>
    <message>
        <source>Print Labels</source>
        <translation>Etiketten drucken</translation>
    </message>
    <message>
        <source>The current book</source>
        <translation>Das aktuelle Buch</translation>
    </message>
    <message>
        <source>The books now shown in the list</source>
        <translation>Die in der Liste angezeigten Bücher</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Alle Bücher</translation>
    </message>
    <message>
        <source>Books arrived since:</source>
        <translation>Bücher eingegangen seit:</translation>
    </message>
    <message>
        <source>Books arrived since</source>
        <translation>Bücher eingegangen seit</translation>
    </message>
    <message>
        <source>One label for each copy</source>
        <translation>Ein Etikett pro Exemplar</translation>
    </message>
    <message>
        <source>Author&apos;s first letters (spine label)</source>
        <translation>Anfangsbuchstaben des Autors (Rückenschild)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The current book: %1</source>
        <translation>Das aktuelle Buch: %1</translation>
    </message>
    <message>
        <source>The %1 books now shown in the list</source>
        <translation>Die %1 in der Liste angezeigten Bücher</translation>
    </message>
</context>
<context>
    <name>BrowseDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select a valid section from the list.</source>
        <translation>Bitte wählen Sie einen gültigen Eintrag aus der Liste.</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>Si&amp;cherung...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>Chec&amp;k Library</source>
        <translation>Bibliothek &amp;prüfen</translation>
    </message>
    <message>
        <source>Database Pass&amp;word...</source>
        <translation>&amp;Datenbankpasswort...</translation>
    </message>
    <message>
        <source>&amp;Lock Application</source>
        <translation>Programm &amp;sperren</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Borrowers</source>
        <translation>&amp;Leser</translation>
    </message>
    <message>
        <source>Barrowers</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Book &amp;Records</source>
        <translation>&amp;Buchdaten</translation>
    </message>
    <message>
        <source>Borrowed &amp;Books</source>
        <translation>&amp;Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>&amp;Due Books</source>
        <translation>&amp;Fällige Bücher</translation>
    </message>
    <message>
        <source>O&amp;verdue Books</source>
        <translation>&amp;Überfällige Bücher</translation>
    </message>
    <message>
        <source>Circulation &amp;Desk</source>
        <translation>&amp;Ausleihtheke</translation>
    </message>
    <message>
        <source>S&amp;tocktake</source>
        <translation>&amp;Inventur</translation>
    </message>
    <message>
        <source>&amp;Returned Books</source>
        <translation>&amp;Zurückgegebene Bücher</translation>
    </message>
    <message>
        <source>Re&amp;servations</source>
        <translation>&amp;Vormerkungen</translation>
    </message>
    <message>
        <source>Print &amp;Labels...</source>
        <translation>Buch&amp;etiketten drucken...</translation>
    </message>
    <message>
        <source>Print Library C&amp;ards...</source>
        <translation>Leserausweise &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Librarian</source>
        <translation>Bibliot&amp;hekar</translation>
    </message>
    <message>
        <source>Le&amp;vel</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>Co&amp;urse</source>
        <translation>K&amp;urs</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Bibliothekseinstellungen</translation>
    </message>
    <message>
        <source>Ti&amp;le Horizontally</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile Vertically</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>About Ostrel Shelvane</source>
        <translation>Über Ostrel Shelvane</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Anmeldeverlauf</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Leserdaten</translation>
    </message>
    <message>
        <source>Barrowers w/ Fines</source>
        <translation>Leser mit Gebühren</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Buchdaten</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Fällige Bücher</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Zurückgegebene Bücher</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Schnellübersicht Bestand</translation>
    </message>
    <message>
        <source>Overdue Books by Course and Level</source>
        <translation>Überfällige Bücher nach Kurs und Stufe</translation>
    </message>
    <message>
        <source>Overdue by Course and Level</source>
        <translation>Überfällig nach Kurs und Stufe</translation>
    </message>
    <message>
        <source>Overdue Notices</source>
        <translation>Mahnungen</translation>
    </message>
    <message>
        <source>Reservations ready</source>
        <translation>Abholbereite Vormerkungen</translation>
    </message>
    <message>
        <source>Reservations waiting</source>
        <translation>Wartende Vormerkungen</translation>
    </message>
    <message>
        <source>B&amp;ooks</source>
        <translation>&amp;Bücher</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>Daten&amp;sätze</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database failed.</source>
        <translation>Die Datenbank hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>There is no database file at %1.</source>
        <translation>Unter %1 gibt es keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The file already exists: %1</source>
        <translation>Die Datei existiert bereits: %1</translation>
    </message>
    <message>
        <source>The database connection is not open.</source>
        <translation>Die Datenbankverbindung ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>CriterionDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Enter some text here!</source>
        <translation>Bitte hier Text eingeben!</translation>
    </message>
    <message>
        <source>Please enter an appropriate value that correspand<byte value="xd"/>
where to find it (ex.Search for 10/23/1985 and Look in Date).</source>
        <translation>Bitte einen passenden Wert eingeben, der zum<byte value="xd"/>
Suchort passt (z. B. 10/23/1985 suchen in Datum).</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Line %1 cannot be read: a quote is out of place or never closed. A field that holds a quote must be written in quotes, with the quote doubled (&quot;&quot;).</source>
        <translation>Zeile %1 kann nicht gelesen werden: Ein Anführungszeichen steht an falscher Stelle oder wird nie geschlossen. Ein Feld, das ein Anführungszeichen enthält, muss in Anführungszeichen stehen, mit verdoppeltem Anführungszeichen (&quot;&quot;).</translation>
    </message>
    <message>
        <source>it is larger than %1 GiB, the most a file to import may hold.</source>
        <translation>die Datei ist größer als %1 GiB, die Höchstgröße für eine Importdatei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not text in UTF-8. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>Die Datei ist kein UTF-8-Text. Speichern Sie sie in der Tabellenkalkulation als „CSV UTF-8“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file. Import takes a CSV or MARC file.</source>
        <translation>das ist ein Ordner, ein Gerät oder eine Pipe, keine Datei. Importiert werden CSV- oder MARC-Dateien.</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>a file of that name exists already, and it is left as it is.</source>
        <translation>eine Datei dieses Namens existiert bereits und bleibt unverändert.</translation>
    </message>
    <message>
        <source>it is a symbolic link, and no file is written through one.</source>
        <translation>es ist ein symbolischer Link, und über einen solchen wird keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file.</source>
        <translation>es ist ein Ordner, ein Gerät oder eine Pipe, keine Datei.</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>A library on a PostgreSQL server has no file password: the server&apos;s own accounts guard it. Nothing was changed.</source>
        <translation>Eine Bibliothek auf einem PostgreSQL-Server hat kein Dateipasswort: Sie wird durch die Konten des Servers geschützt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database password comes from the environment variable OSTREL_DB_PASSWORD, which this program cannot rewrite. Change it where that variable is set, without it. Nothing was changed.</source>
        <translation>Das Datenbankpasswort stammt aus der Umgebungsvariablen OSTREL_DB_PASSWORD, die dieses Programm nicht ändern kann. Ändern Sie es dort, wo diese Variable gesetzt wird, außerhalb dieses Programms. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written, so it could not keep the new password. Nothing was changed.</source>
        <translation>Die Einstellungsdatei %1 ist nicht beschreibbar, daher konnte das neue Passwort nicht gespeichert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new database password is empty. Nothing was changed.</source>
        <translation>Das neue Datenbankpasswort ist leer. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written. Nothing was changed.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>DateRangeDialog</name>
    <message>
        <source>From Date:</source>
        <translation>Von Datum:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Bis Datum:</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal: %1</source>
        <translation>Das Element wurde in der Auflistung mit dem angeforderten Namen oder der Ordinalzahl nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another: %1</source>
        <translation>Die Argumente haben den falschen Typ, liegen außerhalb des zulässigen Bereichs oder stehen miteinander in Konflikt: %1</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression: %1</source>
        <translation>Datentypen im Kriterienausdruck unverträglich: %1</translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>BOF oder EOF ist True, oder der aktuelle Datensatz wurde gelöscht. Der Vorgang erfordert einen aktuellen Datensatz.</translation>
    </message>
    <message>
        <source>Row cannot be located for updating. Some values may have been changed since it was last read.</source>
        <translation>Die zu aktualisierende Zeile wurde nicht gefunden. Einige Werte wurden seit dem letzten Lesen möglicherweise geändert.</translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>Browse record.</source>
        <translation>Datensatz ansehen.</translation>
    </message>
    <message>
        <source>Browse record: %1</source>
        <translation>Datensatz ansehen: %1</translation>
    </message>
    <message>
        <source>New record has been successfully added.</source>
        <translation>Der neue Datensatz wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you want to add a new record?</source>
        <translation>Möchten Sie einen neuen Datensatz hinzufügen?</translation>
    </message>
</context>
<context>
    <name>FRM_ABOUT</name>
    <message>
        <source>Product Information:</source>
        <translation>Produktinformationen:</translation>
    </message>
    <message>
        <source>This software is designed for library purpose only. This system can be able to speed-up the proccess of borrowng of books, searching of books, monitoring of due and borrowed books in the library. The system also do all the reporting you needs for  your hard copy of data.</source>
        <translation>Diese Software ist ausschließlich für Bibliotheken bestimmt. Sie beschleunigt das Ausleihen und Suchen von Büchern sowie die Überwachung fälliger und ausgeliehener Bücher. Außerdem erstellt sie alle Berichte, die Sie auf Papier benötigen.</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Dieses Programm ist freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About Ostrel Shelvane</source>
        <translation>Über Ostrel Shelvane</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>FRM_BARROWED</name>
    <message>
        <source>Barrowed Books</source>
        <translation>Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>This form contains all information about the borrowed books.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den ausgeliehenen Büchern.</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Liste der ausgeliehenen Bücher</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>Rückgabe nicht möglich, da der gewählte Datensatz seit dem letzten Lesen geändert wurde. Bitte überprüfen!</translation>
    </message>
</context>
<context>
    <name>FRM_BARROWER</name>
    <message>
        <source>Borower Records</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>This form contains all information about the borrowers.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den Lesern.</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Liste der Leser</translation>
    </message>
</context>
<context>
    <name>FRM_BOOKS</name>
    <message>
        <source>Book Records</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>This form contains all information about the book.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den Büchern.</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Liste der Bücher</translation>
    </message>
</context>
<context>
    <name>FRM_CATEGORY</name>
    <message>
        <source>Category Records</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>This form contains all information about the category.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den Kategorien.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Category Index</source>
        <translation>Kategorie-Nr.</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Book Records).</source>
        <translation>Der Datensatz kann nicht gelöscht werden, weil andere Datensätze ihn verwenden.<byte value="xd"/>
Wenn Sie ihn wirklich löschen möchten, löschen Sie zuerst alle Datensätze, die ihn verwenden (z. B. Buchdatensätze).</translation>
    </message>
    <message>
        <source>Adding of new category has been successfull.</source>
        <translation>Die neue Kategorie wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you want to add another category?</source>
        <translation>Möchten Sie eine weitere Kategorie hinzufügen?</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>Kategoriename:</translation>
    </message>
</context>
<context>
    <name>FRM_CIRCULATION_DESK</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>book number and title</comment>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>Which borrower returns it?</source>
        <translation>Welcher Leser gibt es zurück?</translation>
    </message>
    <message>
        <source>Circulation Desk</source>
        <translation>Ausleihtheke</translation>
    </message>
    <message>
        <source>Scan or type a student ID or a book number, then Enter</source>
        <translation>Schülernummer oder Buchnummer scannen oder eingeben, dann Eingabetaste</translation>
    </message>
    <message>
        <source>Books out</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>&amp;Fine (Enter returns the book, Esc leaves it out):</source>
        <translation>&amp;Gebühr (Eingabe nimmt das Buch zurück, Esc lässt es ausgeliehen):</translation>
    </message>
    <message>
        <source>Scan a student&apos;s card, then the books to lend or take back. Esc ends the turn.</source>
        <translation>Leserausweis scannen, dann die Bücher zum Ausleihen oder Zurücknehmen. Esc beendet den Vorgang.</translation>
    </message>
    <message>
        <source>Done at this desk:</source>
        <translation>An dieser Theke erledigt:</translation>
    </message>
    <message>
        <source>%1 stays out.</source>
        <translation>%1 bleibt ausgeliehen.</translation>
    </message>
    <message>
        <source>No book or borrower has the number %1.</source>
        <translation>Kein Buch und kein Leser hat die Nummer %1.</translation>
    </message>
    <message>
        <source>No borrower: scan a student&apos;s card.</source>
        <translation>Kein Leser: Bitte Leserausweis scannen.</translation>
    </message>
    <message>
        <source>Course: %1    Level: %2</source>
        <translation>Kurs: %1    Stufe: %2</translation>
    </message>
    <message>
        <source>Books out: %1    Overdue: %2    Fines of the last returns: %3</source>
        <translation>Ausgeliehen: %1    Überfällig: %2    Gebühren der letzten Rückgaben: %3</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no fines</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, due %2 (overdue)</source>
        <translation>%1, fällig am %2 (überfällig)</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, fällig am %2</translation>
    </message>
    <message>
        <source>%1, ready until %2</source>
        <translation>%1, abholbereit bis %2</translation>
    </message>
    <message>
        <source>%1, place %2 in the queue</source>
        <translation>%1, Platz %2 auf der Warteliste</translation>
    </message>
    <message>
        <source>Reservations: %1</source>
        <translation>Vormerkungen: %1</translation>
    </message>
    <message>
        <source>Lent %1 to %2, due %3.</source>
        <translation>%1 an %2 ausgeliehen, fällig am %3.</translation>
    </message>
    <message>
        <source>Not lent: %1</source>
        <translation>Nicht ausgeliehen: %1</translation>
    </message>
    <message>
        <source>Not lent: %1. %2</source>
        <translation>Nicht ausgeliehen: %1. %2</translation>
    </message>
    <message>
        <source>All copies of &apos;%1&apos; are out. Reserve it for %2?</source>
        <translation>Alle Exemplare von „%1“ sind ausgeliehen. Für %2 vormerken?</translation>
    </message>
    <message>
        <source>Reserved %1 for %2.</source>
        <translation>%1 für %2 vorgemerkt.</translation>
    </message>
    <message>
        <source>Not reserved: %1</source>
        <translation>Nicht vorgemerkt: %1</translation>
    </message>
    <message>
        <source>%1 is not out.</source>
        <translation>%1 ist nicht ausgeliehen.</translation>
    </message>
    <message>
        <source>%1 (%2), due %3</source>
        <translation>%1 (%2), fällig am %3</translation>
    </message>
    <message>
        <source>%1 copies of %2 are out. Which borrower returns one?</source>
        <translation>%1 Exemplare von %2 sind ausgeliehen. Welcher Leser gibt eines zurück?</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %2, due %3: %n day(s) late.</source>
        <translation>
            <numerusform>%1 von %2, fällig am %3: %n Tag überfällig.</numerusform>
            <numerusform>%1 von %2, fällig am %3: %n Tage überfällig.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2, due %3: on time.</source>
        <translation>%1 von %2, fällig am %3: pünktlich.</translation>
    </message>
    <message>
        <source>A fine below 1 cannot be entered.</source>
        <translation>Eine Gebühr unter 1 kann nicht eingegeben werden.</translation>
    </message>
    <message numerus="yes">
        <source>Returned %1 from %2: %n day(s) late, fine %3.</source>
        <translation>
            <numerusform>Rückgabe %1 von %2: %n Tag überfällig, Gebühr %3.</numerusform>
            <numerusform>Rückgabe %1 von %2: %n Tage überfällig, Gebühr %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Returned %1 from %2: on time, fine %3.</source>
        <translation>Rückgabe %1 von %2: pünktlich, Gebühr %3.</translation>
    </message>
    <message>
        <source>Not returned: %1 was returned or removed at another desk.</source>
        <translation>Nicht zurückgenommen: %1 wurde an einer anderen Theke zurückgegeben oder entfernt.</translation>
    </message>
</context>
<context>
    <name>FRM_COURSE</name>
    <message>
        <source>Course Records</source>
        <translation>Kursdaten</translation>
    </message>
    <message>
        <source>This form contains all information about the course.</source>
        <translation>Dieses Formular enthält alle Angaben zum Kurs.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>CourseIndex</source>
        <translation>Kursindex</translation>
    </message>
    <message>
        <source>Course Name</source>
        <translation>Kursname</translation>
    </message>
    <message>
        <source>Course Description</source>
        <translation>Kursbeschreibung</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Student Records).</source>
        <translation>Der Datensatz kann nicht gelöscht werden, weil andere Datensätze ihn verwenden.<byte value="xd"/>
Wenn Sie ihn wirklich löschen möchten, löschen Sie zuerst alle Datensätze, die ihn verwenden (z. B. Schülerdatensätze).</translation>
    </message>
    <message>
        <source>Adding of new course has been successfull.</source>
        <translation>Der neue Kurs wurde erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you want to add another course?</source>
        <translation>Möchten Sie einen weiteren Kurs hinzufügen?</translation>
    </message>
    <message>
        <source>Course Name:</source>
        <translation>Kursname:</translation>
    </message>
</context>
<context>
    <name>FRM_DUE_BOOKS</name>
    <message>
        <source>Due Books</source>
        <translation>Fällige Bücher</translation>
    </message>
    <message>
        <source>This form contains all information about the due book.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den fälligen Büchern.</translation>
    </message>
    <message>
        <source>List of Due Books for Today</source>
        <translation>Heute fällige Bücher</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed  since it was last read.Please check it!</source>
        <translation>Rückgabe nicht möglich: Der gewählte Datensatz wurde seit dem letzten Lesen geändert. Bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>FRM_FILTER</name>
    <message>
        <source>Filter Records</source>
        <translation>Datensätze filtern</translation>
    </message>
    <message>
        <source>Enter a text which you want to filter and select a field where to locate it. Click &apos;Cancel&apos; if you want to cancel filtering of records</source>
        <translation>Geben Sie den Text ein, nach dem gefiltert werden soll, und wählen Sie das Feld, in dem er stehen soll. Klicken Sie auf „Abbrechen“, um das Filtern abzubrechen</translation>
    </message>
    <message>
        <source>Look for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
</context>
<context>
    <name>FRM_KEYBOARD_SHOTCUT</name>
    <message>
        <source>About Library System</source>
        <translation>Über das Bibliothekssystem</translation>
    </message>
    <message>
        <source>Barrowers</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Fällige Bücher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Anmeldeverlauf</translation>
    </message>
    <message>
        <source>Librarian</source>
        <translation>Bibliothekar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Lock Application</source>
        <translation>Programm sperren</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Zurückgegebene Bücher</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Buchdaten</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Vormerkungen</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Bibliothekseinstellungen</translation>
    </message>
    <message>
        <source>Stocktake</source>
        <translation>Inventur</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>Print Barrowers</source>
        <translation>Leser drucken</translation>
    </message>
    <message>
        <source>Print Barrowers w/ Fines</source>
        <translation>Leser mit Gebühren drucken</translation>
    </message>
    <message>
        <source>Print Book Records</source>
        <translation>Buchdaten drucken</translation>
    </message>
    <message>
        <source>Print Barrowed Books</source>
        <translation>Ausgeliehene Bücher drucken</translation>
    </message>
    <message>
        <source>Print Due Books</source>
        <translation>Fällige Bücher drucken</translation>
    </message>
    <message>
        <source>Print Returned</source>
        <translation>Zurückgegebene drucken</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Schnellübersicht Bestand</translation>
    </message>
    <message>
        <source>Circulation Desk</source>
        <translation>Ausleihtheke</translation>
    </message>
    <message>
        <source>Print Overdue Books by Course and Level</source>
        <translation>Überfällige Bücher nach Kurs und Stufe drucken</translation>
    </message>
    <message>
        <source>Print Overdue Notices</source>
        <translation>Mahnungen drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts for Library System</source>
        <translation>Tastenkürzel des Bibliothekssystems</translation>
    </message>
</context>
<context>
    <name>FRM_LEVEL</name>
    <message>
        <source>Level Records</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>This form contains all information about the level.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den Stufen.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>LevelIndex</source>
        <translation>Stufen-Nr.</translation>
    </message>
    <message>
        <source>Level Name</source>
        <translation>Stufenname</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Student Records).</source>
        <translation>Der Datensatz kann nicht gelöscht werden, weil andere Datensätze ihn verwenden.<byte value="xd"/>
Wenn Sie ihn wirklich löschen möchten, löschen Sie zuerst alle Datensätze, die ihn verwenden (z. B. Schülerdatensätze).</translation>
    </message>
    <message>
        <source>Adding of new level has been successfull.</source>
        <translation>Die neue Stufe wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you want to add another level?</source>
        <translation>Möchten Sie eine weitere Stufe hinzufügen?</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Stufenname:</translation>
    </message>
</context>
<context>
    <name>FRM_LIBRARIAN</name>
    <message>
        <source>You cannot delete your own record because you are currently using it.</source>
        <translation>Sie können Ihren eigenen Datensatz nicht löschen, da Sie ihn gerade verwenden.</translation>
    </message>
    <message>
        <source>Librarian Records</source>
        <translation>Bibliothekardaten</translation>
    </message>
    <message>
        <source>This form contains all information about the librarian.</source>
        <translation>Dieses Formular enthält alle Angaben zum Bibliothekar.</translation>
    </message>
    <message>
        <source>List of Librarian</source>
        <translation>Liste der Bibliothekare</translation>
    </message>
    <message>
        <source>LibrarianID</source>
        <translation>Bibliothekar-ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City/Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>ZipCode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>You cannot delete the only remaining administrator in the system.</source>
        <translation>Sie können den einzigen verbliebenen Administrator nicht löschen.</translation>
    </message>
</context>
<context>
    <name>FRM_LIBRARY_SETUP</name>
    <message>
        <source>Institution Name:</source>
        <translation>Name der Einrichtung:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Lending rules</source>
        <translation>Ausleihregeln</translation>
    </message>
    <message>
        <source>&amp;Overdue books block new loans</source>
        <translation>Überfällige Bücher &amp;sperren neue Ausleihen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Bibliothekseinstellungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>&amp;Loan period (days):</source>
        <translation>&amp;Leihfrist (Tage):</translation>
    </message>
    <message>
        <source>&amp;Fine per day late:</source>
        <translation>&amp;Gebühr pro Verzugstag:</translation>
    </message>
    <message>
        <source>&amp;Grace days:</source>
        <translation>&amp;Kulanztage:</translation>
    </message>
    <message>
        <source>Fine &amp;cap per loan:</source>
        <translation>&amp;Höchstgebühr pro Ausleihe:</translation>
    </message>
    <message>
        <source>&amp;Most loans per borrower:</source>
        <translation>&amp;Max. Ausleihen pro Leser:</translation>
    </message>
    <message>
        <source>Most &amp;reservations per borrower:</source>
        <translation>Max. &amp;Vormerkungen pro Leser:</translation>
    </message>
    <message>
        <source>&amp;Days a returned copy is kept for the reader:</source>
        <translation>&amp;Tage, die ein zurückgegebenes Exemplar für den Leser zurückgelegt bleibt:</translation>
    </message>
    <message>
        <source>Only an administrator changes the lending rules.</source>
        <translation>Nur ein Administrator kann die Ausleihregeln ändern.</translation>
    </message>
    <message>
        <source>Lending rules (could not be read)</source>
        <translation>Ausleihregeln (konnten nicht gelesen werden)</translation>
    </message>
    <message>
        <source>The fine cap must be an amount such as 50.00, or empty for none.</source>
        <translation>Die Höchstgebühr muss ein Betrag wie 50.00 sein oder leer bleiben (keine).</translation>
    </message>
    <message>
        <source>The most loans per borrower must be at least 1, or empty for no limit.</source>
        <translation>Die Höchstzahl der Ausleihen pro Leser muss mindestens 1 sein oder leer bleiben (unbegrenzt).</translation>
    </message>
    <message>
        <source>The most reservations per borrower must be at least 1.</source>
        <translation>Die Höchstzahl der Vormerkungen pro Leser muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The days a returned copy is kept for the reader must be at least 1.</source>
        <translation>Ein zurückgegebenes Exemplar muss mindestens 1 Tag für den Leser zurückgelegt bleiben.</translation>
    </message>
    <message>
        <source>Changes has been successfully saved.</source>
        <translation>Die Änderungen wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>FRM_LOCK</name>
    <message>
        <source>Enter Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Type your password and press &lt;Enter&gt; in your keyboard.</source>
        <translation>Geben Sie Ihr Passwort ein und drücken Sie &lt;Enter&gt;.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again!</source>
        <translation>Ungültiges Passwort. Bitte versuchen Sie es erneut!</translation>
    </message>
</context>
<context>
    <name>FRM_LOGIN</name>
    <message>
        <source>Plese enter your username and password in the space provided bellow to login.</source>
        <translation>Bitte geben Sie unten Ihren Benutzernamen und Ihr Passwort ein, um sich anzumelden.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <translation>Versuch:</translation>
    </message>
    <message>
        <source>Note:default password for the fields is &quot;pexil&quot;</source>
        <translation>Hinweis: Das Standardpasswort ist „pexil“</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>You did NOT enter the Correct Password.</source>
        <translation>Das eingegebene Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The User Name you entered is not valid.</source>
        <translation>Der eingegebene Benutzername ist ungültig.</translation>
    </message>
    <message>
        <source>You already used all attempt.<byte value="xd"/>
This will terminate the application.</source>
        <translation>Sie haben alle Versuche verbraucht.<byte value="xd"/>
Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please try again.<byte value="xd"/>
<byte value="xd"/>
Warning: You only have %2 attempt.</source>
        <translation>%1<byte value="xd"/>
Bitte versuchen Sie es erneut.<byte value="xd"/>
<byte value="xd"/>
Achtung: Sie haben nur noch %2 Versuche.</translation>
    </message>
</context>
<context>
    <name>FRM_LOGIN_HISTORY</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Option</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Clear log-in history</source>
        <translation>Anmeldeverlauf löschen</translation>
    </message>
    <message>
        <source>View/Print log-in histroy</source>
        <translation>Anmeldeverlauf anzeigen/drucken</translation>
    </message>
    <message>
        <source>Select Month </source>
        <translation>Monat wählen </translation>
    </message>
    <message>
        <source>Enter Year </source>
        <translation>Jahr eingeben </translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Anmeldeverlauf</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log-in history?</source>
        <translation>Möchten Sie wirklich den gesamten Anmeldeverlauf löschen?</translation>
    </message>
    <message>
        <source>All log-in history has been successfully cleared.</source>
        <translation>Der gesamte Anmeldeverlauf wurde gelöscht.</translation>
    </message>
    <message>
        <source>Invalid entry. Please check it.</source>
        <translation>Ungültige Eingabe. Bitte überprüfen Sie sie.</translation>
    </message>
    <message>
        <source>Invalid selection.</source>
        <translation>Ungültige Auswahl.</translation>
    </message>
    <message>
        <source>NQVT version 1</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>NQVT version 1</translation>
    </message>
</context>
<context>
    <name>FRM_OVERDUE_BOOKS</name>
    <message>
        <source>Overdue Books</source>
        <translation>Überfällige Bücher</translation>
    </message>
    <message>
        <source>This form contains all books that are past their due date.</source>
        <translation>Dieses Formular enthält alle Bücher, deren Rückgabedatum überschritten ist.</translation>
    </message>
    <message>
        <source>List of Overdue Books</source>
        <translation>Liste der überfälligen Bücher</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>Rückgabe nicht möglich, da der gewählte Datensatz seit dem letzten Lesen geändert wurde. Bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>FRM_PRINT_BOOK</name>
    <message>
        <source>Select Books From:</source>
        <translation>Bücher auswählen von:</translation>
    </message>
    <message>
        <source>Optional:</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Optional:</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alle drucken</translation>
    </message>
</context>
<context>
    <name>FRM_RESERVATIONS</name>
    <message>
        <source>Reservations</source>
        <translation>Vormerkungen</translation>
    </message>
    <message>
        <source>This form contains all information about the reservations.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den Vormerkungen.</translation>
    </message>
    <message>
        <source>List of Reservations</source>
        <translation>Liste der Vormerkungen</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Cancel Reservation</source>
        <translation>Vormerkung stornieren</translation>
    </message>
    <message>
        <source>No record to cancel.</source>
        <translation>Kein Datensatz zum Stornieren.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the selected reservation?</source>
        <translation>Möchten Sie die gewählte Vormerkung wirklich stornieren?</translation>
    </message>
    <message>
        <source>Confirm Reservation Cancel</source>
        <translation>Stornierung bestätigen</translation>
    </message>
    <message>
        <source>Reservation has been successfully cancelled.</source>
        <translation>Die Vormerkung wurde storniert.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>FRM_RETURNED_BOOKS</name>
    <message>
        <source>Returned Books</source>
        <translation>Zurückgegebene Bücher</translation>
    </message>
    <message>
        <source>This form contains all information about the returned book.</source>
        <translation>Dieses Fenster enthält alle Angaben zu den zurückgegebenen Büchern.</translation>
    </message>
    <message>
        <source>List of Returned Books</source>
        <translation>Liste der zurückgegebenen Bücher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FRM_SEARCH</name>
    <message>
        <source>Search Records</source>
        <translation>Datensätze suchen</translation>
    </message>
    <message>
        <source>Enter a text which you want to search and select a field where to locate it. Click &apos;Cancel&apos; if you want to cancel searching of records</source>
        <translation>Geben Sie den zu suchenden Text ein und wählen Sie das Feld, in dem gesucht werden soll. Klicken Sie auf „Abbrechen“, um die Suche abzubrechen</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Could not find &apos;%1&apos; in &apos;%2&apos;.</source>
        <translation>„%1“ wurde in „%2“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Search completed.</source>
        <translation>Suche abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>FRM_SELECT_BARROWER</name>
    <message>
        <source>Select a Barrower</source>
        <translation>Leser auswählen</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Leserliste</translation>
    </message>
    <message>
        <source>There is no barrower with the Student ID &apos;%1&apos;.</source>
        <translation>Es gibt keinen Leser mit der Schülernummer &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FRM_SELECT_BOOK</name>
    <message>
        <source>Select a Book</source>
        <translation>Buch auswählen</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Liste der Bücher</translation>
    </message>
    <message>
        <source>There is no book with the number &apos;%1&apos;.</source>
        <translation>Es gibt kein Buch mit der Nummer „%1“.</translation>
    </message>
    <message>
        <source>There is no available for the book &apos;%1&apos;.</source>
        <translation>Für das Buch „%1“ ist kein Exemplar verfügbar.</translation>
    </message>
</context>
<context>
    <name>FRM_SORT</name>
    <message>
        <source>Sort Records</source>
        <translation>Datensätze sortieren</translation>
    </message>
    <message>
        <source>Select a field to be sorted bellow and click &apos;Sort&apos; button. Click &apos;Cancel&apos; if you want to cancel sorting of records</source>
        <translation>Wählen Sie unten ein Feld zum Sortieren und klicken Sie auf „Sortieren“. Klicken Sie auf „Abbrechen“, um das Sortieren abzubrechen.</translation>
    </message>
    <message>
        <source>Sort records by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
</context>
<context>
    <name>FRM_STOCKTAKE</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>book number and title</comment>
        <translation>%1 „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not in the catalogue (scanned %n time(s)).</source>
        <translation>
            <numerusform>%1 ist nicht im Katalog (%n-mal gescannt).</numerusform>
            <numerusform>%1 ist nicht im Katalog (%n-mal gescannt).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3 seen.</source>
        <translation>%1: %2 von %3 erfasst.</translation>
    </message>
    <message>
        <source>More copies seen than the book has.</source>
        <translation>Mehr Exemplare erfasst, als das Buch hat.</translation>
    </message>
    <message>
        <source>More seen than are on the shelf, with %1 on loan: a loan never returned?</source>
        <translation>Mehr erfasst, als im Regal stehen sollten, bei %1 ausgeliehen: eine nie zurückgebuchte Ausleihe?</translation>
    </message>
    <message>
        <source>Out of scope: this stocktake does not count it.</source>
        <translation>Außerhalb des Umfangs: Diese Inventur zählt das Buch nicht.</translation>
    </message>
    <message>
        <source>The same number as the scan before: one copy scanned twice?</source>
        <translation>Dieselbe Nummer wie beim vorigen Scan: ein Exemplar doppelt gescannt?</translation>
    </message>
    <message>
        <source>Added since the start.</source>
        <translation>Seit Beginn hinzugefügt.</translation>
    </message>
    <message>
        <source>Start a Stocktake</source>
        <translation>Inventur beginnen</translation>
    </message>
    <message>
        <source>&amp;All books</source>
        <translation>&amp;Alle Bücher</translation>
    </message>
    <message>
        <source>C&amp;hosen categories:</source>
        <translation>&amp;Gewählte Kategorien:</translation>
    </message>
    <message>
        <source>&amp;Start Stocktake</source>
        <translation>Inventur &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Undo Last Scan</source>
        <translation>&amp;Letzten Scan zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Close Stocktake...</source>
        <translation>Inventur a&amp;bschließen...</translation>
    </message>
    <message>
        <source>&amp;Discard Stocktake...</source>
        <translation>Inventur &amp;verwerfen...</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Ergebnis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Stocktake</source>
        <translation>Inventur</translation>
    </message>
    <message>
        <source>Chosen categories</source>
        <translation>Gewählte Kategorien</translation>
    </message>
    <message>
        <source>Scan or type a book number, then Enter</source>
        <translation>Buchnummer scannen oder eintippen, dann Eingabetaste</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Book No.</source>
        <translation>Buchnr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>On Loan</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Last scans at this desk:</source>
        <translation>Letzte Scans an diesem Arbeitsplatz:</translation>
    </message>
    <message>
        <source>Scan every copy on the shelves; each Enter counts one. Anything unusual is said in red.</source>
        <translation>Scannen Sie jedes Exemplar im Regal; jede Eingabetaste zählt ein Exemplar. Auffälliges wird rot angezeigt.</translation>
    </message>
    <message>
        <source>No stocktake is open. Name one and choose its books to start it.</source>
        <translation>Es ist keine Inventur offen. Benennen Sie eine und wählen Sie ihre Bücher, um sie zu starten.</translation>
    </message>
    <message>
        <source>No stocktake is open. Only an administrator can start one.</source>
        <translation>Es ist keine Inventur offen. Nur ein Administrator kann eine starten.</translation>
    </message>
    <message>
        <source>Stocktake &quot;%1&quot;, started %2 by %3: all books</source>
        <translation>Inventur „%1“, gestartet am %2 von %3: alle Bücher</translation>
    </message>
    <message>
        <source>Stocktake &quot;%1&quot;, started %2 by %3: %4</source>
        <translation>Inventur „%1“, gestartet am %2 von %3: %4</translation>
    </message>
    <message>
        <source>Give the stocktake a name.</source>
        <translation>Geben Sie der Inventur einen Namen.</translation>
    </message>
    <message>
        <source>Check the categories to count, or choose all books.</source>
        <translation>Markieren Sie die zu zählenden Kategorien oder wählen Sie alle Bücher.</translation>
    </message>
    <message>
        <source>%1 was not counted: %2</source>
        <translation>%1 wurde nicht gezählt: %2</translation>
    </message>
    <message>
        <source>%1: not in the catalogue</source>
        <translation>%1: nicht im Katalog</translation>
    </message>
    <message>
        <source>%1 of %2 seen</source>
        <translation>%1 von %2 erfasst</translation>
    </message>
    <message>
        <source>Took back the last scan of %1.</source>
        <translation>Letzten Scan von %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>There is no stocktake, open or closed, to show.</source>
        <translation>Es gibt keine offene oder abgeschlossene Inventur zum Anzeigen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (open). %2</source>
        <translation>„%1“ (offen). %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (closed). %2</source>
        <translation>„%1“ (abgeschlossen). %2</translation>
    </message>
    <message>
        <source>Export the Stocktake&apos;s Result</source>
        <translation>Inventurergebnis exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Wrote %1 findings to %2.</source>
        <translation>%1 Befunde nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Close the stocktake &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
Record the missing copies, lowering each book&apos;s Qty by them?<byte value="xd"/>
Yes records them, No closes it without changing any book, Cancel keeps it open.</source>
        <translation>Die Inventur „%1“ abschließen?<byte value="xd"/>
<byte value="xd"/>
Die fehlenden Exemplare erfassen und die Anzahl jedes Buchs um sie verringern?<byte value="xd"/>
Ja erfasst sie, Nein schließt ohne Änderung an Büchern, Abbrechen lässt die Inventur offen.</translation>
    </message>
    <message>
        <source>Discard the stocktake &quot;%1&quot;? Its scans are dropped and no book is changed.</source>
        <translation>Inventur „%1“ verwerfen? Ihre Scans werden verworfen, kein Buch wird geändert.</translation>
    </message>
</context>
<context>
    <name>FileEngine</name>
    <message>
        <source>Wrong number of values for the statement: %1</source>
        <translation>Falsche Anzahl von Werten für die Anweisung: %1</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>BookNo</source>
        <translation>Buch-Nr.</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>BookTitle</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>YearPublished</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Barrowed</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>StudentID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <source>StudentName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>DateBarrowed</source>
        <translation>Ausleihdatum</translation>
    </message>
    <message>
        <source>DateDue</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ready Until</source>
        <translation>Bereit bis</translation>
    </message>
    <message>
        <source>CourseName</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>LevelName</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Verzugstage</translation>
    </message>
    <message>
        <source>Suggested Fine</source>
        <translation>Gebührenvorschlag</translation>
    </message>
</context>
<context>
    <name>GridScreen</name>
    <message>
        <source>Reading the list...</source>
        <translation>Liste wird gelesen...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 is not a field of the books.</source>
        <translation>%1 ist kein Feld der Bücher.</translation>
    </message>
    <message>
        <source>%1 is not a field of the students.</source>
        <translation>%1 ist kein Feld der Schüler.</translation>
    </message>
    <message>
        <source>%1 is not a field of the categorys.</source>
        <translation>%1 ist kein Feld der Kategorien.</translation>
    </message>
    <message>
        <source>%1 is not a field of the courses.</source>
        <translation>%1 ist kein Feld der Kurse.</translation>
    </message>
    <message>
        <source>%1 is not a field of the levels.</source>
        <translation>%1 ist kein Feld der Stufen.</translation>
    </message>
    <message>
        <source>%1 is each book&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 gilt für jedes Buch einzeln; ein Wert für alle Zeilen ist nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is each student&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 gilt für jeden Schüler einzeln; ein Wert für alle Zeilen ist nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is each category&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 gilt für jede Kategorie einzeln; ein Wert für alle Zeilen ist nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is each course&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 gilt für jeden Kurs einzeln; ein Wert für alle Zeilen ist nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is each level&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 gilt für jede Stufe einzeln; ein Wert für alle Zeilen ist nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is needed for a new book.</source>
        <translation>%1 wird für ein neues Buch benötigt.</translation>
    </message>
    <message>
        <source>%1 is needed for a new student.</source>
        <translation>%1 wird für einen neuen Schüler benötigt.</translation>
    </message>
    <message>
        <source>%1 is needed for a new category.</source>
        <translation>%1 wird für eine neue Kategorie benötigt.</translation>
    </message>
    <message>
        <source>%1 is needed for a new course.</source>
        <translation>%1 wird für einen neuen Kurs benötigt.</translation>
    </message>
    <message>
        <source>%1 is needed for a new level.</source>
        <translation>%1 wird für eine neue Stufe benötigt.</translation>
    </message>
    <message>
        <source>The book changed at another desk during the import; import the file again.</source>
        <translation>Das Buch wurde während des Imports an einer anderen Theke geändert; importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The student changed at another desk during the import; import the file again.</source>
        <translation>Der Schüler wurde während des Imports an einer anderen Theke geändert; importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The category changed at another desk during the import; import the file again.</source>
        <translation>Die Kategorie wurde während des Imports an einer anderen Theke geändert; importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The course changed at another desk during the import; import the file again.</source>
        <translation>Der Kurs wurde während des Imports an einer anderen Theke geändert; importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The level changed at another desk during the import; import the file again.</source>
        <translation>Die Stufe wurde während des Imports an einer anderen Theke geändert; importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>%1 categorys are named %2; rename all but one of them first.</source>
        <translation>%1 Kategorien heißen %2; benennen Sie zuerst alle bis auf eine um.</translation>
    </message>
    <message>
        <source>%1 courses are named %2; rename all but one of them first.</source>
        <translation>%1 Kurse heißen %2; benennen Sie zuerst alle bis auf einen um.</translation>
    </message>
    <message>
        <source>%1 levels are named %2; rename all but one of them first.</source>
        <translation>%1 Stufen heißen %2; benennen Sie zuerst alle bis auf eine um.</translation>
    </message>
    <message>
        <source>There is no category named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>Es gibt keine Kategorie namens %1. Legen Sie sie zuerst an oder lassen Sie den Import fehlende Kategorien, Kurse und Stufen anlegen.</translation>
    </message>
    <message>
        <source>There is no course named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>Es gibt keinen Kurs namens %1. Legen Sie ihn zuerst an oder lassen Sie den Import fehlende Kategorien, Kurse und Stufen anlegen.</translation>
    </message>
    <message>
        <source>There is no level named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>Es gibt keine Stufe namens %1. Legen Sie sie zuerst an oder lassen Sie den Import fehlende Kategorien, Kurse und Stufen anlegen.</translation>
    </message>
    <message>
        <source>A category&apos;s name holds at most 255 characters.</source>
        <translation>Ein Kategoriename hat höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <source>A course&apos;s name holds at most 255 characters.</source>
        <translation>Ein Kursname hat höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <source>A level&apos;s name holds at most 255 characters.</source>
        <translation>Ein Stufenname hat höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <source>its thousands separators are out of place (this file writes %1)</source>
        <translation>die Tausendertrennzeichen stehen an falscher Stelle (diese Datei schreibt %1)</translation>
    </message>
    <message>
        <source>Columns %1 and %2 both fill %3.</source>
        <translation>Die Spalten %1 und %2 füllen beide %3.</translation>
    </message>
    <message>
        <source>No column holds %1 (%2); each row needs it to be found or added.</source>
        <translation>Keine Spalte enthält %1 (%2); jede Zeile braucht diesen Wert, um gefunden oder angelegt zu werden.</translation>
    </message>
    <message>
        <source>value for every row</source>
        <translation>Wert für alle Zeilen</translation>
    </message>
    <message>
        <source>%1 is given more than one value.</source>
        <translation>%1 hat mehr als einen Wert.</translation>
    </message>
    <message>
        <source>%1 is given no value.</source>
        <translation>%1 hat keinen Wert.</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit.</source>
        <translation>%1 ist %2 Zeichen lang; erlaubt sind höchstens %3.</translation>
    </message>
    <message>
        <source>%1 is not a valid year (must be four digits ex. 2004).</source>
        <translation>%1 ist kein gültiges Jahr (vierstellig, z. B. 2004).</translation>
    </message>
    <message>
        <source>%1 is not a date; write it as 2024-09-01.</source>
        <translation>%1 ist kein Datum; bitte als 2024-09-01 schreiben.</translation>
    </message>
    <message>
        <source>%1 is not a valid price: %2.</source>
        <translation>%1 ist kein gültiger Preis: %2.</translation>
    </message>
    <message>
        <source>%1 is not a valid price: a number not less than 1.</source>
        <translation>%1 ist kein gültiger Preis: erlaubt ist eine Zahl ab 1.</translation>
    </message>
    <message>
        <source>%1 is not a valid quantity: a whole number not less than 1.</source>
        <translation>%1 ist keine gültige Menge: erlaubt ist eine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2: a field holding a comma or semicolon must be in quotes.</source>
        <translation>Die Zeile hat %1 Felder, die Kopfzeile %2: Ein Feld mit Komma oder Semikolon muss in Anführungszeichen stehen.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3.</source>
        <translation>%1 %2 steht auch in Zeile %3.</translation>
    </message>
    <message>
        <source>Qty %1 is below the %2 copies of this book that are out or kept for readers.</source>
        <translation>Menge %1 liegt unter den %2 Exemplaren dieses Buches, die ausgeliehen oder für Leser zurückgelegt sind.</translation>
    </message>
    <message>
        <source>The file has a header but no rows.</source>
        <translation>Die Datei hat eine Kopfzeile, aber keine Datenzeilen.</translation>
    </message>
    <message>
        <source>The problems were not saved to %1: %2</source>
        <translation>Die Probleme wurden nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>The refused rows were not saved to %1: %2</source>
        <translation>Die abgelehnten Zeilen wurden nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 refused; %5 new categories, courses or levels</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert, %4 abgelehnt; %5 neue Kategorien, Kurse oder Stufen</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 refused</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert, %4 abgelehnt</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged; %4 new categories, courses or levels</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert; %4 neue Kategorien, Kurse oder Stufen</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the books; it was left out.</source>
        <translation>Spalte %1 ist kein Feld der Bücher; sie wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the students; it was left out.</source>
        <translation>Spalte %1 ist kein Feld der Schüler; sie wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the categorys; it was left out.</source>
        <translation>Spalte %1 ist kein Feld der Kategorien; sie wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the courses; it was left out.</source>
        <translation>Spalte %1 ist kein Feld der Kurse; sie wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the levels; it was left out.</source>
        <translation>Spalte %1 ist kein Feld der Stufen; sie wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Book No</source>
        <translation>Buchnr.</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Book Title</source>
        <translation>Buchtitel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Year Published</source>
        <translation>Erscheinungsjahr</translation>
    </message>
    <message>
        <source>Date Arrived</source>
        <translation>Eingangsdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Schülernummer</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Schülername</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Column %1 names %2, as column %3 does.</source>
        <translation>Spalte %1 bezeichnet %2, ebenso wie Spalte %3.</translation>
    </message>
    <message>
        <source>Column %1 is worked out by the program; it was left out.</source>
        <translation>Spalte %1 wird vom Programm berechnet; sie wurde ausgelassen.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Record %1: </source>
        <translation>Datensatz %1: </translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>The refused rows are in %1; mend them there and import that file again.</source>
        <translation>Die abgelehnten Zeilen stehen in %1; bitte dort korrigieren und diese Datei erneut importieren.</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Der Import wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 checked, nothing was changed; the import would give %2.</source>
        <translation>%1 geprüft, es wurde nichts geändert; der Import ergäbe %2.</translation>
    </message>
    <message>
        <source>%1 imported: %2.</source>
        <translation>%1 importiert: %2.</translation>
    </message>
    <message>
        <source>%1 error(s) were found; nothing was changed.

%2

Save the list of problems next to the file?</source>
        <translation>%1 Fehler gefunden; es wurde nichts geändert.

%2

Die Liste der Probleme neben der Datei speichern?</translation>
    </message>
    <message>
        <source>The problems are listed in %1.</source>
        <translation>Die Probleme sind in %1 aufgeführt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Import</translation>
    </message>
    <message>
        <source>File: %1 (%2 rows)</source>
        <translation>Datei: %1 (%2 Zeilen)</translation>
    </message>
    <message>
        <source>Import &amp;into:</source>
        <translation>Importieren &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Book number from MARC field:</source>
        <translation>&amp;Buchnummer aus MARC-Feld:</translation>
    </message>
    <message>
        <source>Match each column of the file to a field:</source>
        <translation>Jede Spalte der Datei einem Feld zuordnen:</translation>
    </message>
    <message>
        <source>&amp;Add missing categories, courses and levels</source>
        <translation>Fehlende Kategorien, Kurse und Stufen &amp;anlegen</translation>
    </message>
    <message>
        <source>Import the good rows and &amp;hand back the rest in a file</source>
        <translation>Gute Zeilen importieren, &amp;Rest in eine eigene Datei</translation>
    </message>
    <message>
        <source>&amp;Check only, change nothing</source>
        <translation>Nur &amp;prüfen, nichts ändern</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Value for every new row that has none</source>
        <translation>Wert für jede neue Zeile ohne eigenen Wert</translation>
    </message>
    <message>
        <source>(leave out)</source>
        <translation>(auslassen)</translation>
    </message>
    <message>
        <source>value for every row</source>
        <translation>Wert für jede Zeile</translation>
    </message>
    <message>
        <source>CSV files and MARC records (*.csv *.mrc *.dat *.xml)</source>
        <translation>CSV-Dateien und MARC-Datensätze (*.csv *.mrc *.dat *.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importiere...</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption</comment>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>Isbn</name>
    <message>
        <source>ISBN %1 was written as a floating number and has lost digits; it was stored as given.</source>
        <translation>ISBN %1 wurde als Gleitkommazahl geschrieben und hat Ziffern verloren; sie wurde unverändert gespeichert.</translation>
    </message>
    <message>
        <source>ISBN %1 holds more than digits; it was stored as given.</source>
        <translation>ISBN %1 enthält nicht nur Ziffern; sie wurde unverändert gespeichert.</translation>
    </message>
    <message>
        <source>ISBN %1 has a wrong check digit or length; it was stored as given.</source>
        <translation>ISBN %1 hat eine falsche Prüfziffer oder Länge; sie wurde unverändert gespeichert.</translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source> mm</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Bogen:</translation>
    </message>
    <message>
        <source>Page width, height:</source>
        <translation>Seitenbreite, -höhe:</translation>
    </message>
    <message>
        <source>Left and top margins:</source>
        <translation>Rand links und oben:</translation>
    </message>
    <message>
        <source>Columns, rows:</source>
        <translation>Spalten, Zeilen:</translation>
    </message>
    <message>
        <source>Label width, height:</source>
        <translation>Etikettbreite, -höhe:</translation>
    </message>
    <message>
        <source>Gaps across, down:</source>
        <translation>Abstand waagrecht, senkrecht:</translation>
    </message>
    <message>
        <source>Printer offset right, down:</source>
        <translation>Druckerversatz rechts, unten:</translation>
    </message>
    <message>
        <source>Start at label:</source>
        <translation>Beginnen bei Etikett:</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Strichcode:</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Code 39, for older scanners</source>
        <translation>Code 39, für ältere Scanner</translation>
    </message>
    <message>
        <source>On a sheet already partly used, the first label still free.</source>
        <translation>Auf einem angebrochenen Bogen das erste noch freie Etikett.</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Label width</source>
        <translation>Etikettbreite</translation>
    </message>
    <message>
        <source>Label height</source>
        <translation>Etiketthöhe</translation>
    </message>
    <message>
        <source>Gaps across</source>
        <translation>Abstand waagrecht</translation>
    </message>
    <message>
        <source>Gaps down</source>
        <translation>Abstand senkrecht</translation>
    </message>
    <message>
        <source>Printer offset right</source>
        <translation>Druckerversatz rechts</translation>
    </message>
    <message>
        <source>Printer offset down</source>
        <translation>Druckerversatz unten</translation>
    </message>
</context>
<context>
    <name>LabelRequests</name>
    <message>
        <source>The books chosen are no longer in the catalogue.</source>
        <translation>Die gewählten Bücher sind nicht mehr im Katalog.</translation>
    </message>
    <message>
        <source>No books arrived since %1.</source>
        <translation>Seit %1 sind keine Bücher eingegangen.</translation>
    </message>
    <message>
        <source>There are no books in the catalogue.</source>
        <translation>Der Katalog enthält keine Bücher.</translation>
    </message>
    <message>
        <source>The borrowers chosen are no longer in the records.</source>
        <translation>Die gewählten Leser sind nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>No borrowers take the course %1.</source>
        <translation>Keine Leser im Kurs %1.</translation>
    </message>
    <message>
        <source>No borrowers are in the level %1.</source>
        <translation>Keine Leser in der Stufe %1.</translation>
    </message>
    <message>
        <source>There are no borrowers in the records.</source>
        <translation>Es sind keine Leser erfasst.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Not everything chosen can be printed:

%1</source>
        <translation>Nicht alles Gewählte kann gedruckt werden:

%1</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Nothing was laid out on the sheet %1: %2</source>
        <translation>Auf dem Bogen %1 wurde nichts angeordnet: %2</translation>
    </message>
    <message>
        <source>A sheet %1 has labels 1 to %2; the first one printed is label %3.</source>
        <translation>Ein Bogen %1 hat die Etiketten 1 bis %2; das erste gedruckte ist Etikett %3.</translation>
    </message>
    <message>
        <source>%1 Its label is left out.</source>
        <translation>%1 Das Etikett dafür entfällt.</translation>
    </message>
    <message>
        <source>Book labels</source>
        <translation>Buchetiketten</translation>
    </message>
    <message>
        <source>Library cards</source>
        <translation>Leserausweise</translation>
    </message>
    <message>
        <source>Print at 100% (actual size), no fitting or scaling to the page: the labels are placed for the sheet&apos;s own page size.</source>
        <translation>Mit 100 % (Originalgröße) drucken, ohne Anpassen oder Skalieren an die Seite: Die Etiketten sind für das Seitenformat des Bogens platziert.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>there is no label to print.</source>
        <translation>es gibt kein Etikett zu drucken.</translation>
    </message>
    <message>
        <source>%1 – print at 100%, no fitting</source>
        <translation>%1 – mit 100 % drucken, nicht anpassen</translation>
    </message>
    <message>
        <source>the pages could not be drawn.</source>
        <translation>die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>LabelTemplate</name>
    <message>
        <source>custom</source>
        <comment>label sheet</comment>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on A4</source>
        <translation>%1 Etiketten zu %2 × %3 mm auf A4</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on US Letter</source>
        <translation>%1 Etiketten zu %2 × %3 mm auf US Letter</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on a %4 × %5 mm page</source>
        <translation>%1 Etiketten zu %2 × %3 mm auf einer Seite von %4 × %5 mm</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>Die Seite hat keine Größe.</translation>
    </message>
    <message>
        <source>A sheet needs at least one column and one row of labels.</source>
        <translation>Ein Bogen braucht mindestens eine Spalte und eine Zeile Etiketten.</translation>
    </message>
    <message>
        <source>Inside the inset a label has less than %1 × %2 mm to print on.</source>
        <translation>Innerhalb des Innenrands bleibt einem Etikett weniger als %1 × %2 mm zum Bedrucken.</translation>
    </message>
    <message>
        <source>Gaps and the inset cannot be negative.</source>
        <translation>Abstände und Innenrand dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>The labels run off the page: check the margins, the label size and the gaps.</source>
        <translation>Die Etiketten ragen über die Seite hinaus: Prüfen Sie Ränder, Etikettgröße und Abstände.</translation>
    </message>
</context>
<context>
    <name>LibraryCardDialog</name>
    <message>
        <source>Print Library Cards</source>
        <translation>Leserausweise drucken</translation>
    </message>
    <message>
        <source>The current borrower</source>
        <translation>Der aktuelle Leser</translation>
    </message>
    <message>
        <source>The borrowers now shown in the list</source>
        <translation>Die jetzt in der Liste angezeigten Leser</translation>
    </message>
    <message>
        <source>All borrowers</source>
        <translation>Alle Leser</translation>
    </message>
    <message>
        <source>The borrowers of the course:</source>
        <translation>Die Leser des Kurses:</translation>
    </message>
    <message>
        <source>The borrowers of the level:</source>
        <translation>Die Leser der Stufe:</translation>
    </message>
    <message>
        <source>The current borrower: %1</source>
        <translation>Der aktuelle Leser: %1</translation>
    </message>
    <message>
        <source>The %1 borrowers now shown in the list</source>
        <translation>Die %1 jetzt in der Liste angezeigten Leser</translation>
    </message>
</context>
<context>
    <name>LibrarySafety</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Library files (*.mdb)</source>
        <translation>Bibliotheksdateien (*.mdb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1

Password of the backup:</source>
        <translation>%1

Passwort der Sicherung:</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Datenbankpasswort</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Once more:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>The library was backed up to %1.</source>
        <translation>Die Bibliothek wurde in %1 gesichert.</translation>
    </message>
    <message>
        <source>The automatic backup could not be made: %1</source>
        <translation>Die automatische Sicherung konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Put %1 in the library&apos;s place? Everything written since that backup was made is replaced. The library as it is now is kept in %2, and you log in again.</source>
        <translation>%1 an die Stelle der Bibliothek setzen? Alles, was seit dieser Sicherung gespeichert wurde, wird ersetzt. Die jetzige Bibliothek wird in %2 aufbewahrt, und Sie melden sich erneut an.</translation>
    </message>
    <message>
        <source>The new password is empty. Nothing was changed.</source>
        <translation>Das neue Passwort ist leer. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The two passwords differ. Nothing was changed.</source>
        <translation>Die beiden Passwörter stimmen nicht überein. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database password was changed, and %1 gives the new one. Backups made before keep the old password: to restore one, give that password when asked.</source>
        <translation>Das Datenbankpasswort wurde geändert, %1 enthält das neue. Ältere Sicherungen behalten das alte Passwort: Um eine davon wiederherzustellen, geben Sie bei Nachfrage dieses Passwort ein.</translation>
    </message>
    <message>
        <source>Copying the library...</source>
        <translation>Bibliothek wird kopiert...</translation>
    </message>
    <message>
        <source>Keeping a copy of the library...</source>
        <translation>Sicherungskopie der Bibliothek wird angelegt...</translation>
    </message>
</context>
<context>
    <name>LibrarySession</name>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Error Number: %2</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Fehlernummer: %2</translation>
    </message>
    <message>
        <source>You already run the library system application.</source>
        <translation>Das Bibliotheksprogramm läuft bereits.</translation>
    </message>
    <message>
        <source>The library %1 is in use by %2 (process %3). Start the program again when it has finished.</source>
        <translation>Die Bibliothek %1 wird von %2 (Prozess %3) verwendet. Starten Sie das Programm erneut, wenn dieser beendet ist.</translation>
    </message>
    <message>
        <source>%1 has been sucessfully log-out.</source>
        <translation>%1 wurde erfolgreich abgemeldet.</translation>
    </message>
    <message>
        <source>Log-out Time: %1</source>
        <translation>Abmeldezeit: %1</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is restored with the server&apos;s own tools (pg_restore); nothing was changed.</source>
        <translation>Eine Bibliothek auf einem PostgreSQL-Server wird mit den Werkzeugen des Servers (pg_restore) wiederhergestellt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The library was restored. The library as it was is kept in %1. Log in again.</source>
        <translation>Die Bibliothek wurde wiederhergestellt. Die bisherige Bibliothek wird in %1 aufbewahrt. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is checked by the server itself; nothing was read.</source>
        <translation>Eine Bibliothek auf einem PostgreSQL-Server wird vom Server selbst geprüft; es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The library file %1 is whole.</source>
        <translation>Die Bibliotheksdatei %1 ist vollständig.</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>%1 rows were exported to %2.</source>
        <translation>%1 Zeilen wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The list was not exported to %1: %2</source>
        <translation>Die Liste wurde nicht nach %1 exportiert: %2</translation>
    </message>
</context>
<context>
    <name>LoanActions</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>No record to return.</source>
        <translation>Kein Datensatz zum Zurückgeben.</translation>
    </message>
    <message>
        <source>No record to remove.</source>
        <translation>Kein Datensatz zum Entfernen.</translation>
    </message>
    <message>
        <source>Cannot remove because the selected record has been changed since it was last read.Please check it!</source>
        <translation>Entfernen nicht möglich, da der gewählte Datensatz seit dem letzten Lesen geändert wurde. Bitte überprüfen!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected record?</source>
        <translation>Möchten Sie den gewählten Datensatz wirklich entfernen?</translation>
    </message>
    <message>
        <source>Confirm Record Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Record has been successfully removed.</source>
        <translation>Der Datensatz wurde entfernt.</translation>
    </message>
    <message>
        <source>Cannot delete because the selected record has been changed since it was last read.Please check it!</source>
        <translation>Löschen nicht möglich, da der gewählte Datensatz seit dem letzten Lesen geändert wurde. Bitte überprüfen!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>Möchten Sie den gewählten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>Der Datensatz wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>LoanEditor</name>
    <message>
        <source>Fill all the fields bellow and click &apos;Update&apos; button to be able to Add a records.Click &apos;Reset&apos;  to clear all fields and &apos;Cancel&apos;  if you want to cancel</source>
        <translation>Füllen Sie alle Felder unten aus und klicken Sie auf „Speichern“, um einen Datensatz hinzuzufügen. Klicken Sie auf „Zurücksetzen“, um alle Felder zu leeren, und auf „Abbrechen“, um abzubrechen.</translation>
    </message>
</context>
<context>
    <name>Loans</name>
    <message>
        <source>Every copy of the book is out.</source>
        <translation>Alle Exemplare des Buches sind ausgeliehen.</translation>
    </message>
    <message>
        <source>The borrower holds as many books as the library lends at once (Library Setup).</source>
        <translation>Der Leser hat so viele Bücher, wie die Bibliothek gleichzeitig ausleiht (Bibliothekseinstellungen).</translation>
    </message>
    <message>
        <source>The borrower has a book overdue; the library lends nothing more until it is back (Library Setup).</source>
        <translation>Der Leser hat ein überfälliges Buch; die Bibliothek leiht nichts mehr aus, bis es zurück ist (Bibliothekseinstellungen).</translation>
    </message>
    <message>
        <source>The loan has been changed since it was last read.</source>
        <translation>Die Ausleihe wurde seit dem letzten Lesen geändert.</translation>
    </message>
    <message>
        <source>The copies left are kept for readers who reserved the book.</source>
        <translation>Die übrigen Exemplare sind für Leser zurückgelegt, die das Buch vorgemerkt haben.</translation>
    </message>
</context>
<context>
    <name>LookupEditor</name>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Course Description:</source>
        <translation>Kursbezeichnung:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Changes in record has been successfully saved.</source>
        <translation>Die Änderungen am Datensatz wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>LookupList</name>
    <message>
        <source>No level in the list.Please check it!</source>
        <translation>Keine Stufe in der Liste. Bitte prüfen!</translation>
    </message>
    <message>
        <source>NQVT version 1</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>NQVT version 1</translation>
    </message>
    <message>
        <source>Enter text to search:</source>
        <translation>Suchtext eingeben:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>Möchten Sie den gewählten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>Der Datensatz wurde gelöscht.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>LookupPicker</name>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>List of Categories:</source>
        <translation>Liste der Kategorien:</translation>
    </message>
    <message>
        <source>Category Index</source>
        <translation>Kategorie-Nr.</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Select Course</source>
        <translation>Kurs wählen</translation>
    </message>
    <message>
        <source>List of Courses:</source>
        <translation>Liste der Kurse:</translation>
    </message>
    <message>
        <source>CourseIndex</source>
        <translation>Kurs-Nr.</translation>
    </message>
    <message>
        <source>Course Name</source>
        <translation>Kursname</translation>
    </message>
    <message>
        <source>Course Description</source>
        <translation>Kursbeschreibung</translation>
    </message>
    <message>
        <source>Select Level</source>
        <translation>Stufe wählen</translation>
    </message>
    <message>
        <source>List of levels:</source>
        <translation>Liste der Stufen:</translation>
    </message>
    <message>
        <source>Level Index</source>
        <translation>Stufen-Nr.</translation>
    </message>
    <message>
        <source>Level Name</source>
        <translation>Stufenname</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>There is no entry named &apos;%1&apos;.</source>
        <translation>Es gibt keinen Eintrag namens „%1“.</translation>
    </message>
</context>
<context>
    <name>MAIN_CONTAINER</name>
    <message>
        <source>This function is provided for administrator type of user only. Please contact your administrator to learn more about this.</source>
        <translation>Diese Funktion steht nur Administratoren zur Verfügung. Weitere Auskunft erhalten Sie von Ihrem Administrator.</translation>
    </message>
    <message>
        <source>Connecting to the library&apos;s server again...</source>
        <translation>Verbindung zum Server der Bibliothek wird wiederhergestellt...</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The program speaks the new language from its next start.</source>
        <translation>Das Programm verwendet die neue Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
</context>
<context>
    <name>MainStatusBar</name>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Time Log-in:</source>
        <translation>Anmeldezeit:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>INS</source>
        <comment>key indicator</comment>
        <translation>EINFG</translation>
    </message>
    <message>
        <source>NUM</source>
        <comment>key indicator</comment>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>CAPS</source>
        <comment>key indicator</comment>
        <translation>FEST</translation>
    </message>
    <message>
        <source>SCRL</source>
        <comment>key indicator</comment>
        <translation>ROLL</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>MarcExport</name>
    <message>
        <source>book %1 cannot be written as a MARC record.</source>
        <translation>Buch %1 kann nicht als MARC-Datensatz geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MarcRecords</name>
    <message>
        <source>its fields cannot be taken apart</source>
        <translation>seine Felder lassen sich nicht zerlegen</translation>
    </message>
    <message>
        <source>its directory or fields cannot be taken apart</source>
        <translation>sein Verzeichnis oder seine Felder lassen sich nicht zerlegen</translation>
    </message>
    <message>
        <source>its leader or fields are not MARCXML</source>
        <translation>sein Leader oder seine Felder sind kein MARCXML</translation>
    </message>
    <message>
        <source>it is not sound MARC (%1)</source>
        <translation>er ist kein gültiges MARC (%1)</translation>
    </message>
    <message>
        <source>Record %1 at %2 is damaged: %3.</source>
        <translation>Datensatz %1 bei %2 ist beschädigt: %3.</translation>
    </message>
    <message>
        <source>The file holds no MARC record.</source>
        <translation>Die Datei enthält keinen MARC-Datensatz.</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>its leader is not a MARC leader</source>
        <translation>sein Leader ist kein MARC-Leader</translation>
    </message>
    <message>
        <source>its leader gives a length of %1 bytes, past the end of the file</source>
        <translation>sein Leader nennt eine Länge von %1 Byte, über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>it does not end where its leader&apos;s length says</source>
        <translation>er endet nicht dort, wo die Länge im Leader es angibt</translation>
    </message>
    <message>
        <source>the XML is not well-formed</source>
        <translation>das XML ist nicht wohlgeformt</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Die Datei ist kein wohlgeformtes XML (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>the XML breaks off (%1)</source>
        <translation>das XML bricht ab (%1)</translation>
    </message>
    <message>
        <source>%1 names no MARC field: give a control field (001 to 009) or a data field with its subfield, as 952p for field 952, subfield p.</source>
        <translation>%1 bezeichnet kein MARC-Feld: Geben Sie ein Kontrollfeld (001 bis 009) oder ein Datenfeld mit Unterfeld an, etwa 952p für Feld 952, Unterfeld p.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ostrel Shelvane</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Ostrel Shelvane</translation>
    </message>
</context>
<context>
    <name>ModFunctions</name>
    <message>
        <source>The adding of new entry cannot be done because &apos;%1&apos; is already<byte value="xd"/>
exist in the record.Please check and change it.<byte value="xd"/>
<byte value="xd"/>
Note: Duplication of entries is not allowed in this application.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden, weil „%1“ bereits<byte value="xd"/>
vorhanden ist. Bitte prüfen und ändern.<byte value="xd"/>
<byte value="xd"/>
Hinweis: Doppelte Einträge sind in diesem Programm nicht erlaubt.</translation>
    </message>
    <message>
        <source>The field is required.Please check it!</source>
        <translation>Dieses Feld ist ein Pflichtfeld. Bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>ModProcedures</name>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Error Number: %2<byte value="xd"/>
<byte value="xd"/>
*Note: Contact the programmer to learn more about this.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Fehlernummer: %2<byte value="xd"/>
<byte value="xd"/>
*Hinweis: Wenden Sie sich für Näheres an den Programmierer.</translation>
    </message>
</context>
<context>
    <name>NewLibraryDialog</name>
    <message>
        <source>New Library</source>
        <translation>Neue Bibliothek</translation>
    </message>
    <message>
        <source>There is no library in %1 yet. Create a new one: type the name of your school and the user name and password of its first administrator, who then adds the other librarians.</source>
        <translation>In %1 gibt es noch keine Bibliothek. Legen Sie eine neue an: Geben Sie den Namen Ihrer Schule sowie Benutzername und Passwort des ersten Administrators ein, der dann die weiteren Bibliothekare anlegt.</translation>
    </message>
    <message>
        <source>&amp;Institution name:</source>
        <translation>&amp;Name der Einrichtung:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>Administrator&apos;s &amp;user name:</source>
        <translation>&amp;Benutzername des Administrators:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Once more:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Type the name of the institution.</source>
        <translation>Geben Sie den Namen der Einrichtung ein.</translation>
    </message>
    <message>
        <source>Type the administrator&apos;s user name.</source>
        <translation>Geben Sie den Benutzernamen des Administrators ein.</translation>
    </message>
    <message>
        <source>Type the administrator&apos;s password.</source>
        <translation>Geben Sie das Passwort des Administrators ein.</translation>
    </message>
    <message>
        <source>The two passwords differ: type the password once more.</source>
        <translation>Die beiden Passwörter stimmen nicht überein: Geben Sie das Passwort noch einmal ein.</translation>
    </message>
    <message>
        <source>The new library could not be created in %1: %2</source>
        <translation>Die neue Bibliothek konnte nicht in %1 angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>The password library could not be started.</source>
        <translation>Die Passwortbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Out of memory while protecting the password.</source>
        <translation>Nicht genug Arbeitsspeicher beim Schützen des Passworts.</translation>
    </message>
</context>
<context>
    <name>PreviewAction</name>
    <message>
        <source>%1 (%2)</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintOptionDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Option</source>
        <translation>Druckoptionen</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>Fill all the fields bellow and click &apos;Update&apos; or &apos;Save&apos; button to be able to Add or Save changes in records.Click &apos;Reset&apos;  to clear all fields and &apos;Cancel&apos;  if you want to cancel</source>
        <translation>Füllen Sie alle Felder unten aus und klicken Sie auf „Übernehmen“ oder „Speichern“, um Datensätze hinzuzufügen oder Änderungen zu speichern. Klicken Sie auf „Zurücksetzen“, um alle Felder zu leeren, und auf „Abbrechen“, um abzubrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Changes in record has been successfully saved.</source>
        <translation>Die Änderungen am Datensatz wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>RecordListScreen</name>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Barrowed Books).</source>
        <translation>Der Datensatz kann nicht gelöscht werden, weil andere Datensätze ihn verwenden.<byte value="xd"/>
Wenn Sie ihn wirklich löschen möchten, löschen Sie zuerst alle Datensätze, die ihn verwenden (z. B. Ausgeliehene Bücher).</translation>
    </message>
    <message>
        <source>No record to modify.</source>
        <translation>Kein Datensatz zum Ändern.</translation>
    </message>
    <message>
        <source>No record to delete.</source>
        <translation>Kein Datensatz zum Löschen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>Möchten Sie den gewählten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>Der Datensatz wurde gelöscht.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>  of</source>
        <translation>  von</translation>
    </message>
    <message>
        <source>First Record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last Record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Datensatznummer</translation>
    </message>
</context>
<context>
    <name>RecordPicker</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No record to select.</source>
        <translation>Kein Datensatz zum Auswählen.</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>Entweder BOF oder EOF ist True, oder der aktuelle Datensatz wurde gelöscht. Der angeforderte Vorgang erfordert einen aktuellen Datensatz.</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>Der Vorgang ist bei geschlossenem Objekt nicht zulässig.</translation>
    </message>
    <message>
        <source>The row read has other columns than the record set.</source>
        <translation>Die gelesene Zeile hat andere Spalten als das Recordset.</translation>
    </message>
    <message>
        <source>The result is too large to be held in memory.</source>
        <translation>Das Ergebnis ist zu groß für den Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>There is nothing to list.</source>
        <translation>Es gibt nichts aufzulisten.</translation>
    </message>
    <message>
        <source>The section %1 has no control named &apos;%2&apos;.</source>
        <translation>Der Abschnitt %1 hat kein Steuerelement namens „%2“.</translation>
    </message>
    <message>
        <source>The report %1 has no section named &apos;%2&apos;.</source>
        <translation>Der Bericht %1 hat keinen Abschnitt namens „%2“.</translation>
    </message>
    <message>
        <source>The report %1 has no open record source.</source>
        <translation>Der Bericht %1 hat keine geöffnete Datenquelle.</translation>
    </message>
</context>
<context>
    <name>ReportRequests</name>
    <message>
        <source>Books overdue as of %1</source>
        <translation>Überfällige Bücher, Stand %1</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Fällige Bücher</translation>
    </message>
    <message>
        <source>List of Due Barrowed Books</source>
        <translation>Liste der fälligen ausgeliehenen Bücher</translation>
    </message>
    <message>
        <source>Due books as of %1</source>
        <translation>Fällige Bücher, Stand %1</translation>
    </message>
    <message>
        <source>List of books from %1</source>
        <translation>Liste der Bücher, Titel %1</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>List of Barrowed books from %1 to %2</source>
        <translation>Liste der ausgeliehenen Bücher vom %1 bis %2</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Liste der ausgeliehenen Bücher</translation>
    </message>
    <message>
        <source>List of Returned Books</source>
        <translation>Liste der zurückgegebenen Bücher</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Date Returned</source>
        <translation>Rückgabe am</translation>
    </message>
    <message>
        <source>List of returned books from %1 to %2</source>
        <translation>Liste der zurückgegebenen Bücher vom %1 bis %2</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Zurückgegebene Bücher</translation>
    </message>
    <message>
        <source>Fines from %1 to %2</source>
        <translation>Gebühren vom %1 bis %2</translation>
    </message>
    <message>
        <source>Overdue as of %1</source>
        <translation>Überfällig, Stand %1</translation>
    </message>
    <message>
        <source>Reservations ready as of %1</source>
        <translation>Abholbereite Vormerkungen, Stand %1</translation>
    </message>
    <message>
        <source>Reservations waiting as of %1</source>
        <translation>Wartende Vormerkungen, Stand %1</translation>
    </message>
    <message>
        <source>all books</source>
        <translation>alle Bücher</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2), started %3, open as of %4</source>
        <translation>„%1“ (%2), gestartet am %3, offen, Stand %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2), started %3, closed %4</source>
        <translation>„%1“ (%2), gestartet am %3, abgeschlossen am %4</translation>
    </message>
</context>
<context>
    <name>Reservations</name>
    <message>
        <source>No book has that number.</source>
        <translation>Kein Buch hat diese Nummer.</translation>
    </message>
    <message>
        <source>No borrower has that ID.</source>
        <translation>Kein Leser hat diese Nummer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is on the shelf: lend it instead.</source>
        <translation>„%1“ steht im Regal: Bitte stattdessen ausleihen.</translation>
    </message>
    <message>
        <source>The borrower has &apos;%1&apos; on loan already.</source>
        <translation>Der Leser hat „%1“ bereits ausgeliehen.</translation>
    </message>
    <message>
        <source>The borrower has reserved &apos;%1&apos; already.</source>
        <translation>Der Leser hat „%1“ bereits vorgemerkt.</translation>
    </message>
    <message>
        <source>The borrower has as many reservations as the library allows (Library Setup).</source>
        <translation>Der Leser hat bereits so viele Vormerkungen, wie die Bibliothek erlaubt (Bibliothekseinstellungen).</translation>
    </message>
    <message>
        <source>The reservation has been changed since it was last read.</source>
        <translation>Die Vormerkung wurde seit dem letzten Lesen geändert.</translation>
    </message>
    <message>
        <source>Keep this copy for %1 (%2) — reserved since %3</source>
        <translation>Dieses Exemplar für %1 (%2) zurücklegen — vorgemerkt seit %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is kept for %2 until %3.</source>
        <translation>„%1“ ist bis %3 für %2 zurückgelegt.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>The disk that holds %1 is full. The backup (%2) does not fit beside the library, so nothing was changed; make room there and try again.</source>
        <translation>Der Datenträger mit %1 ist voll. Die Sicherung (%2) passt nicht neben die Bibliothek, daher wurde nichts geändert; schaffen Sie dort Platz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No copy can be written beside %1: %2</source>
        <translation>Neben %1 kann keine Kopie geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 does not open with the database password. If it was made before the password was changed, give the password it was made with.</source>
        <translation>%1 lässt sich mit dem Datenbankpasswort nicht öffnen. Wurde die Datei vor der Änderung des Passworts erstellt, geben Sie das damals gültige Passwort ein.</translation>
    </message>
    <message>
        <source>%1 opens with neither the database password nor the password given.</source>
        <translation>%1 lässt sich weder mit dem Datenbankpasswort noch mit dem eingegebenen Passwort öffnen.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is the library file itself; choose a backup of it.</source>
        <translation>%1 ist die Bibliotheksdatei selbst; wählen Sie eine Sicherung davon.</translation>
    </message>
    <message>
        <source>%1 is an unencrypted database, not a library file of Ostrel Shelvane.</source>
        <translation>%1 ist eine unverschlüsselte Datenbank, keine Bibliotheksdatei von Ostrel Shelvane.</translation>
    </message>
    <message>
        <source>%1 is not whole: it ends part way through a page (%2 bytes). It may have been cut short while it was copied.</source>
        <translation>%1 ist unvollständig: Die Datei endet mitten in einer Seite (%2 Bytes). Sie wurde beim Kopieren vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 is not a library file of Ostrel Shelvane.</source>
        <translation>%1 ist keine Bibliotheksdatei von Ostrel Shelvane.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 could not be brought up to date: %2</source>
        <translation>%1 konnte nicht aktualisiert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2. Nothing was restored.</source>
        <translation>%1 konnte nicht ersetzt werden: %2. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The library as it is could not be kept there, so nothing was restored; make room there and try again.</source>
        <translation>Der Datenträger mit %1 ist voll. Die bisherige Bibliothek konnte dort nicht aufbewahrt werden, daher wurde nichts wiederhergestellt; schaffen Sie dort Platz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>a write to it is not finished</source>
        <translation>ein Schreibvorgang darauf ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The backup could not be put in the library&apos;s place, so nothing was restored; make room there and try again.</source>
        <translation>Der Datenträger mit %1 ist voll. Die Sicherung konnte nicht an die Stelle der Bibliothek gesetzt werden, daher wurde nichts wiederhergestellt; schaffen Sie dort Platz und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The server database %1 holds no library of Ostrel Shelvane. Make one there with ostrel-shelvane-newdb --database and the same URL.</source>
        <translation>Die Server-Datenbank %1 enthält keine Bibliothek von Ostrel Shelvane. Legen Sie dort eine mit ostrel-shelvane-newdb --database und derselben URL an.</translation>
    </message>
    <message>
        <source>%1 is not a library file of Ostrel Shelvane. Open the library&apos;s own file, or make a new one with ostrel-shelvane-newdb.</source>
        <translation>%1 ist keine Bibliotheksdatei von Ostrel Shelvane. Öffnen Sie die eigentliche Bibliotheksdatei oder legen Sie mit ostrel-shelvane-newdb eine neue an.</translation>
    </message>
    <message>
        <source>This library file was saved by a newer version of Ostrel Shelvane (file version %1; this program reads up to version %2). Install the newer program to open it.</source>
        <translation>Diese Bibliotheksdatei wurde von einer neueren Version von Ostrel Shelvane gespeichert (Dateiversion %1; dieses Programm liest bis Version %2). Installieren Sie das neuere Programm, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>The server database uses the character type %1, which folds more letters than a library file does. Make the database with the character type C, for example: createdb --locale=C --encoding=UTF8 --template=template0 NAME</source>
        <translation>Die Server-Datenbank verwendet den Zeichentyp %1, der mehr Buchstaben zusammenfasst als eine Bibliotheksdatei. Legen Sie die Datenbank mit dem Zeichentyp C an, zum Beispiel: createdb --locale=C --encoding=UTF8 --template=template0 NAME</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>Wrong number of values for the statement: %1</source>
        <translation>Falsche Anzahl von Werten für die Anweisung: %1</translation>
    </message>
    <message>
        <source>The connection to the library&apos;s server was lost, and has been made again. What was being done when it was lost was not done: please do it again.</source>
        <translation>Die Verbindung zum Server der Bibliothek wurde unterbrochen und wiederhergestellt. Der dabei laufende Vorgang wurde nicht ausgeführt: Bitte wiederholen Sie ihn.</translation>
    </message>
    <message>
        <source>The connection to the library&apos;s server was lost and could not be made again (%1). Nothing more was done; try again when the server is back.</source>
        <translation>Die Verbindung zum Server der Bibliothek wurde unterbrochen und konnte nicht wiederhergestellt werden (%1). Es wurde nichts weiter ausgeführt; versuchen Sie es erneut, wenn der Server wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be written, so no database password could be kept for a new library.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden, daher konnte für eine neue Bibliothek kein Datenbankpasswort gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file %1 is missing. It must give the database password under the key %2.</source>
        <translation>Die Einstellungsdatei %1 fehlt. Sie muss das Datenbankpasswort unter dem Schlüssel %2 enthalten.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. It must give the database password under the key %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden. Sie muss das Datenbankpasswort unter dem Schlüssel %2 enthalten.</translation>
    </message>
    <message>
        <source>The settings file %1 is empty. It must give the database password under the key %2.</source>
        <translation>Die Einstellungsdatei %1 ist leer. Sie muss das Datenbankpasswort unter dem Schlüssel %2 enthalten.</translation>
    </message>
    <message>
        <source>The settings file %1 has no value for the key %2.</source>
        <translation>Die Einstellungsdatei %1 hat keinen Wert für den Schlüssel %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 is a link, which the program never follows. Remove it, then try again.</source>
        <translation>Die Sperrdatei %1 ist ein Link, dem das Programm nie folgt. Entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a plain file. Remove it, then try again.</source>
        <translation>Die Sperrdatei %1 ist keine normale Datei. Entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The library file %1 has %2 names (hard links), so a copy of the program reaching it by another name could not be told apart. Keep one name and remove the others.</source>
        <translation>Die Bibliotheksdatei %1 hat %2 Namen (harte Links), daher ließe sich eine Kopie des Programms, die sie unter einem anderen Namen öffnet, nicht unterscheiden. Behalten Sie einen Namen und entfernen Sie die anderen.</translation>
    </message>
    <message>
        <source>Another program has %1 open on this computer. Try again when it has finished; nothing was changed.</source>
        <translation>Ein anderes Programm hat %1 auf diesem Computer geöffnet. Versuchen Sie es erneut, wenn es fertig ist; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 (process %2) has %3 open on this computer. Try again when it has finished; nothing was changed.</source>
        <translation>%1 (Prozess %2) hat %3 auf diesem Computer geöffnet. Versuchen Sie es erneut, wenn es fertig ist; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>StandardReport</name>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>number</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Book No.</source>
        <translation>Buch-Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Book Title</source>
        <translation>Buchtitel</translation>
    </message>
    <message>
        <source>Barrower</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Schnellübersicht Bestand</translation>
    </message>
    <message>
        <source>Library Inventory</source>
        <translation>Bibliotheksbestand</translation>
    </message>
    <message>
        <source>Books by category</source>
        <translation>Bücher nach Kategorie</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>On Loan</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Category: (none)</source>
        <translation>Kategorie: (keine)</translation>
    </message>
    <message>
        <source>Titles in category: %1</source>
        <translation>Titel in Kategorie: %1</translation>
    </message>
    <message>
        <source>Number of titles: %1</source>
        <translation>Anzahl Titel: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Leserdaten</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Leserliste</translation>
    </message>
    <message>
        <source>By course, in name order</source>
        <translation>Nach Kurs, nach Namen sortiert</translation>
    </message>
    <message>
        <source>Course: %1</source>
        <translation>Kurs: %1</translation>
    </message>
    <message>
        <source>Course: (none)</source>
        <translation>Kurs: (keiner)</translation>
    </message>
    <message>
        <source>Barrowers in this course: %1</source>
        <translation>Leser in diesem Kurs: %1</translation>
    </message>
    <message>
        <source>Number of barrowers: %1</source>
        <translation>Anzahl Leser: %1</translation>
    </message>
    <message>
        <source>Barrowers w/ Fines</source>
        <translation>Leser m. Gebühren</translation>
    </message>
    <message>
        <source>Barrowers with Fines</source>
        <translation>Leser mit Gebühren</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Verzugstage</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Fines in this course</source>
        <translation>Gebühren in diesem Kurs</translation>
    </message>
    <message>
        <source>Number of fines: %1</source>
        <translation>Anzahl Gebühren: %1</translation>
    </message>
    <message>
        <source>Total fines</source>
        <translation>Gebühren gesamt</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Buchdaten</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Bücherliste</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Number of books: %1</source>
        <translation>Anzahl Bücher: %1</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Ausgeliehene Bücher</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Liste der ausgeliehenen Bücher</translation>
    </message>
    <message>
        <source>Date Barrowed</source>
        <translation>Ausleihdatum</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Fällige Bücher</translation>
    </message>
    <message>
        <source>List of Due Barrowed Books</source>
        <translation>Liste der fälligen Bücher</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Anmeldeverlauf</translation>
    </message>
    <message>
        <source>Librarian ID</source>
        <translation>Bibliothekar-Nr.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Log-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Log-out</source>
        <translation>Abmeldung</translation>
    </message>
    <message>
        <source>Number of log-ins: %1</source>
        <translation>Anzahl Anmeldungen: %1</translation>
    </message>
    <message>
        <source>Suggested Fine</source>
        <translation>Gebührenvorschlag</translation>
    </message>
    <message>
        <source>Overdue Books by Course and Level</source>
        <translation>Überfällige Bücher nach Kurs und Stufe</translation>
    </message>
    <message>
        <source>Overdue books in this course: %1</source>
        <translation>Überfällige Bücher in diesem Kurs: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Level: (none)</source>
        <translation>Stufe: (keine)</translation>
    </message>
    <message>
        <source>Overdue books in this level: %1</source>
        <translation>Überfällige Bücher in dieser Stufe: %1</translation>
    </message>
    <message>
        <source>Fines in this level</source>
        <translation>Gebühren in dieser Stufe</translation>
    </message>
    <message>
        <source>Number of overdue books: %1</source>
        <translation>Anzahl überfälliger Bücher: %1</translation>
    </message>
    <message>
        <source>Stocktake Result</source>
        <translation>Inventurergebnis</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Books in this group: %1</source>
        <translation>Bücher in dieser Gruppe: %1</translation>
    </message>
    <message>
        <source>Reservations ready</source>
        <translation>Abholbereite Vormerkungen</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Kept Until</source>
        <translation>Bereit bis</translation>
    </message>
    <message>
        <source>Copies ready in this course: %1</source>
        <translation>Abholbereite Exemplare in diesem Kurs: %1</translation>
    </message>
    <message>
        <source>Copies ready in this level: %1</source>
        <translation>Abholbereite Exemplare in dieser Stufe: %1</translation>
    </message>
    <message>
        <source>Number of copies ready: %1</source>
        <translation>Anzahl abholbereiter Exemplare: %1</translation>
    </message>
    <message>
        <source>Reservations waiting</source>
        <translation>Wartende Vormerkungen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Readers waiting for this book: %1</source>
        <translation>Leser auf der Warteliste für dieses Buch: %1</translation>
    </message>
    <message>
        <source>Number of reservations waiting: %1</source>
        <translation>Anzahl wartender Vormerkungen: %1</translation>
    </message>
    <message>
        <source>Overdue Notices</source>
        <translation>Mahnungen</translation>
    </message>
    <message>
        <source>Student ID: %1</source>
        <translation>Schülernummer: %1</translation>
    </message>
    <message>
        <source>Overdue books: %1</source>
        <translation>Überfällige Bücher: %1</translation>
    </message>
</context>
<context>
    <name>Stocktake</name>
    <message>
        <source>No stocktake is open.</source>
        <translation>Es ist keine Inventur offen.</translation>
    </message>
    <message>
        <source>A stocktake is already open: close or discard it first.</source>
        <translation>Es ist bereits eine Inventur offen: Schließen oder verwerfen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>A category of the stocktake is not in the library.</source>
        <translation>Eine Kategorie der Inventur gibt es in der Bibliothek nicht.</translation>
    </message>
    <message>
        <source>This desk has no scan to take back.</source>
        <translation>An diesem Arbeitsplatz gibt es keinen Scan zum Zurücknehmen.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Seen on loan</source>
        <translation>Erfasst, aber ausgeliehen</translation>
    </message>
    <message>
        <source>More seen than the book has</source>
        <translation>Mehr erfasst als vorhanden</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Nicht im Katalog</translation>
    </message>
    <message>
        <source>Out of scope</source>
        <translation>Außerhalb des Umfangs</translation>
    </message>
    <message>
        <source>Added since the start</source>
        <translation>Seit Beginn hinzugefügt</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress</name>
    <message>
        <source>Updating the library file for this version…
(step %1 of %2)</source>
        <translation>Die Bibliotheksdatei wird für diese Version aktualisiert…
(Schritt %1 von %2)</translation>
    </message>
    <message>
        <source>Updating the library file for this version…</source>
        <translation>Die Bibliotheksdatei wird für diese Version aktualisiert…</translation>
    </message>
</context>
<context>
    <name>frm_barrowed_ae</name>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>Buch-Nr.:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>Schüler-Nr.:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <source>Date Borrowed:</source>
        <translation>Ausleihdatum:</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Rückgabedatum:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frm_barrowed_ret</name>
    <message>
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>Buch-Nr.:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>Schüler-Nr.:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <source>Date Borrowed:</source>
        <translation>Ausleihdatum:</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Rückgabedatum:</translation>
    </message>
    <message>
        <source>Date Return:</source>
        <translation>Zurückgegeben am:</translation>
    </message>
    <message>
        <source>Delayed Days:</source>
        <translation>Verzugstage:</translation>
    </message>
    <message>
        <source>Fines:</source>
        <translation>Gebühren:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use calculator.</source>
        <translation>Rechner verwenden.</translation>
    </message>
    <message>
        <source>Only one dot or (.) allowed.Please check it!</source>
        <translation>Nur ein Punkt (.) ist erlaubt. Bitte prüfen!</translation>
    </message>
    <message>
        <source>The system cannot found the calculator installed in your computer.</source>
        <translation>Auf diesem Computer wurde kein Rechner gefunden.</translation>
    </message>
    <message>
        <source>A fine below 1 cannot be entered.</source>
        <translation>Eine Gebühr unter 1 kann nicht eingegeben werden.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Fehler bei der Datentypumwandlung.</translation>
    </message>
    <message>
        <source>Book has been successfully returned.</source>
        <translation>Das Buch wurde zurückgegeben.</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>Rückgabe nicht möglich: Der gewählte Datensatz wurde seit dem letzten Lesen geändert. Bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>frm_barrower_ae</name>
    <message>
        <source>Student ID:</source>
        <translation>Schülernummer:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>Kurs:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
</context>
<context>
    <name>frm_books_ae</name>
    <message>
        <source>Book No:</source>
        <translation>Buch-Nr.:</translation>
    </message>
    <message>
        <source>ISBN:</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>ISBN:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Book Title:</source>
        <translation>Buchtitel:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Year Published:</source>
        <translation>Erscheinungsjahr:</translation>
    </message>
    <message>
        <source>Date Arrived:</source>
        <translation>Eingangsdatum:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Qty:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Please enter a valid year (must be four digits ex. 2004).</source>
        <translation>Bitte geben Sie ein gültiges Jahr ein (vierstellig, z. B. 2004).</translation>
    </message>
    <message>
        <source>Please enter a valid number or number not less than 1.</source>
        <translation>Bitte geben Sie eine gültige Zahl ein, die nicht kleiner als 1 ist.</translation>
    </message>
    <message>
        <source>Only one dot or (.) allowed.Please check it!</source>
        <translation>Nur ein Punkt (.) ist erlaubt. Bitte prüfen!</translation>
    </message>
    <message>
        <source>Please enter a valid number or a number not less than 1.</source>
        <translation>Bitte geben Sie eine gültige Zahl ein, die nicht kleiner als 1 ist.</translation>
    </message>
</context>
<context>
    <name>frm_librarian_ae</name>
    <message>
        <source>You cannot change your user type because you are the only ramaining administrator in the system.</source>
        <translation>Sie können Ihren Benutzertyp nicht ändern, da Sie der einzige verbleibende Administrator im System sind.</translation>
    </message>
    <message>
        <source>Librarian ID:</source>
        <translation>Bibliothekar-Nr.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Contact No:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City/Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State/Province:</source>
        <translation>Bundesland/Region:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Please enter a valid zip code.</source>
        <translation>Bitte geben Sie eine gültige Postleitzahl ein.</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
</context>
<context>
    <name>frm_reservation_ae</name>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>Buch-Nr.:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>Schüler-Nr.:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>labels::LabelPreview</name>
    <message>
        <source>&lt;b&gt;print at 100%, no fitting&lt;/b&gt;&lt;p&gt;In the print dialog choose the actual size (scale 100%) and turn off any &quot;fit to page&quot; or &quot;shrink to fit&quot;: labels printed larger or smaller miss the sheet&apos;s labels.&lt;/p&gt;&lt;p&gt;Sheet %1: %2.&lt;/p&gt;&lt;p&gt;%3 on %4.&lt;/p&gt;</source>
        <translation>&lt;b&gt;mit 100 % drucken, ohne Anpassung&lt;/b&gt;&lt;p&gt;Wählen Sie im Druckdialog die tatsächliche Größe (Skalierung 100 %) und schalten Sie „An Seite anpassen“ bzw. „Auf Seitengröße verkleinern“ aus: Größer oder kleiner gedruckte Etiketten treffen die Etiketten des Bogens nicht.&lt;/p&gt;&lt;p&gt;Bogen %1: %2.&lt;/p&gt;&lt;p&gt;%3 auf %4.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n Etikett</numerusform>
            <numerusform>%n Etiketten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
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
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> von %1 </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>reports::ReportPreview</name>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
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
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> von %1 </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
</TS>
