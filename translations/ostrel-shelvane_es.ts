<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Backup</name>
    <message>
        <source>The copy does not read back whole: %1</source>
        <translation>La copia no se lee completa: %1</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was copied.</source>
        <translation>%1 ya existe; no se ha copiado nada.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The copy did not fit there, and nothing was written; make room or choose another place.</source>
        <translation>El disco que contiene %1 está lleno. La copia no cabía y no se ha escrito nada; libere espacio o elija otro lugar.</translation>
    </message>
    <message>
        <source>The library file cannot be read: %1</source>
        <translation>No se puede leer el archivo de la biblioteca: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>El disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>%1 is the library file itself; a backup never replaces it. Choose another file.</source>
        <translation>%1 es el propio archivo de la biblioteca; una copia de seguridad nunca lo sustituye. Elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is the library&apos;s journal, which holds a write in progress; a backup never replaces it. Choose another file.</source>
        <translation>%1 es el diario de la biblioteca, que contiene una escritura en curso; una copia de seguridad nunca lo sustituye. Elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is the library&apos;s settings file, which holds its key; a backup never replaces it. Choose another file.</source>
        <translation>%1 es el archivo de configuración de la biblioteca, que contiene su clave; una copia de seguridad nunca lo sustituye. Elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is a copy kept in the library&apos;s backups folder; a backup never replaces it. Choose another file.</source>
        <translation>%1 es una copia guardada en la carpeta de copias de seguridad de la biblioteca; una copia de seguridad nunca la sustituye. Elija otro archivo.</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is backed up with the server&apos;s own tools (pg_dump); nothing was copied.</source>
        <translation>Una biblioteca en un servidor PostgreSQL se respalda con las herramientas del propio servidor (pg_dump); no se ha copiado nada.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>There is no automatic copy beside it that reads whole; put back the newest backup you keep with File &gt; Restore....</source>
        <translation>No hay junto a él ninguna copia automática que se lea completa; restaure la copia de seguridad más reciente que tenga con Archivo &gt; Restaurar....</translation>
    </message>
    <message>
        <source>The newest automatic copy that reads whole is %1. To put it back, an administrator chooses File &gt; Restore... and that file, or runs ostrel-shelvane-admin restore &quot;%1&quot; while the program is closed.</source>
        <translation>La copia automática más reciente que se lee completa es %1. Para restaurarla, un administrador elige Archivo &gt; Restaurar... y ese archivo, o ejecuta ostrel-shelvane-admin restore &quot;%1&quot; con el programa cerrado.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2
%3</source>
        <translation>%1 está dañado: %2
%3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <source>An empty key has no barcode.</source>
        <translation>Una clave vacía no tiene código de barras.</translation>
    </message>
    <message>
        <source>%1 has the character %2, which %3 cannot carry so that a scanner gives it back.</source>
        <translation>%1 tiene el carácter %2, que %3 no puede codificar de modo que un escáner lo devuelva.</translation>
    </message>
    <message>
        <source>There was no memory to make the barcode of %1.</source>
        <translation>No había memoria suficiente para crear el código de barras de %1.</translation>
    </message>
    <message>
        <source>%1 has no %2 barcode: %3</source>
        <translation>%1 no tiene código de barras %2: %3</translation>
    </message>
    <message>
        <source>%1 is too long for this label: its narrowest bars would be %2 mm wide, and scanners need %3 mm.</source>
        <translation>%1 es demasiado largo para esta etiqueta: sus barras más estrechas medirían %2 mm, y los escáneres necesitan %3 mm.</translation>
    </message>
</context>
<context>
    <name>BookLabelDialog</name>
    <message>
        <source>Print Labels</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>The current book</source>
        <translation>El libro actual</translation>
    </message>
    <message>
        <source>The books now shown in the list</source>
        <translation>Los libros que muestra ahora la lista</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Todos los libros</translation>
    </message>
    <message>
        <source>Books arrived since:</source>
        <translation>Libros llegados desde:</translation>
    </message>
    <message>
        <source>Books arrived since</source>
        <translation>Libros llegados desde</translation>
    </message>
    <message>
        <source>One label for each copy</source>
        <translation>Una etiqueta por ejemplar</translation>
    </message>
    <message>
        <source>Author&apos;s first letters (spine label)</source>
        <translation>Primeras letras del autor (etiqueta de lomo)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>The current book: %1</source>
        <translation>El libro actual: %1</translation>
    </message>
    <message>
        <source>The %1 books now shown in the list</source>
        <translation>Los %1 libros que muestra ahora la lista</translation>
    </message>
</context>
<context>
    <name>BrowseDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select a valid section from the list.</source>
        <translation>Seleccione una sección válida de la lista.</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurar...</translation>
    </message>
    <message>
        <source>Chec&amp;k Library</source>
        <translation>Co&amp;mprobar biblioteca</translation>
    </message>
    <message>
        <source>Database Pass&amp;word...</source>
        <translation>Con&amp;traseña de la base de datos...</translation>
    </message>
    <message>
        <source>&amp;Lock Application</source>
        <translation>&amp;Bloquear aplicación</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Borrowers</source>
        <translation>&amp;Lectores</translation>
    </message>
    <message>
        <source>Barrowers</source>
        <translation>Lectores</translation>
    </message>
    <message>
        <source>Book &amp;Records</source>
        <translation>&amp;Registros de libros</translation>
    </message>
    <message>
        <source>Borrowed &amp;Books</source>
        <translation>Libros &amp;prestados</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>&amp;Due Books</source>
        <translation>Libros que vencen &amp;hoy</translation>
    </message>
    <message>
        <source>O&amp;verdue Books</source>
        <translation>Libros &amp;vencidos</translation>
    </message>
    <message>
        <source>Circulation &amp;Desk</source>
        <translation>&amp;Mostrador de préstamo</translation>
    </message>
    <message>
        <source>S&amp;tocktake</source>
        <translation>&amp;Inventario</translation>
    </message>
    <message>
        <source>&amp;Returned Books</source>
        <translation>Libros &amp;devueltos</translation>
    </message>
    <message>
        <source>Re&amp;servations</source>
        <translation>Re&amp;servas</translation>
    </message>
    <message>
        <source>Print &amp;Labels...</source>
        <translation>Imprimir &amp;etiquetas...</translation>
    </message>
    <message>
        <source>Print Library C&amp;ards...</source>
        <translation>Imprimir &amp;carnés de lector...</translation>
    </message>
    <message>
        <source>&amp;Librarian</source>
        <translation>&amp;Bibliotecario</translation>
    </message>
    <message>
        <source>Le&amp;vel</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Co&amp;urse</source>
        <translation>C&amp;urso</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>Ca&amp;tegoría</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Configuración de la biblioteca</translation>
    </message>
    <message>
        <source>Ti&amp;le Horizontally</source>
        <translation>Mosaico &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Tile Vertically</source>
        <translation>Mosaico &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>About Ostrel Shelvane</source>
        <translation>Acerca de Ostrel Shelvane</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Historial de accesos</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Registros de lectores</translation>
    </message>
    <message>
        <source>Barrowers w/ Fines</source>
        <translation>Lectores con multas</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Registros de libros</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Libros que vencen hoy</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Libros devueltos</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Informe de inventario rápido</translation>
    </message>
    <message>
        <source>Overdue Books by Course and Level</source>
        <translation>Libros vencidos por curso y nivel</translation>
    </message>
    <message>
        <source>Overdue by Course and Level</source>
        <translation>Vencidos por curso y nivel</translation>
    </message>
    <message>
        <source>Overdue Notices</source>
        <translation>Avisos de retraso</translation>
    </message>
    <message>
        <source>Reservations ready</source>
        <translation>Reservas listas</translation>
    </message>
    <message>
        <source>Reservations waiting</source>
        <translation>Reservas en espera</translation>
    </message>
    <message>
        <source>B&amp;ooks</source>
        <translation>Lib&amp;ros</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Ventanas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database failed.</source>
        <translation>Error de la base de datos.</translation>
    </message>
    <message>
        <source>There is no database file at %1.</source>
        <translation>No hay ningún archivo de base de datos en %1.</translation>
    </message>
    <message>
        <source>The file already exists: %1</source>
        <translation>El archivo ya existe: %1</translation>
    </message>
    <message>
        <source>The database connection is not open.</source>
        <translation>La conexión con la base de datos no está abierta.</translation>
    </message>
</context>
<context>
    <name>CriterionDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Enter some text here!</source>
        <translation>Escriba aquí algún texto.</translation>
    </message>
    <message>
        <source>Please enter an appropriate value that correspand<byte value="xd"/>
where to find it (ex.Search for 10/23/1985 and Look in Date).</source>
        <translation>Introduzca un valor adecuado que corresponda<byte value="xd"/>
a dónde buscarlo (p. ej., buscar 10/23/1985 en Fecha).</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Line %1 cannot be read: a quote is out of place or never closed. A field that holds a quote must be written in quotes, with the quote doubled (&quot;&quot;).</source>
        <translation>No se puede leer la línea %1: hay unas comillas fuera de lugar o sin cerrar. Un campo que contiene comillas debe escribirse entre comillas, con las comillas duplicadas (&quot;&quot;).</translation>
    </message>
    <message>
        <source>it is larger than %1 GiB, the most a file to import may hold.</source>
        <translation>ocupa más de %1 GiB, el máximo que puede tener un archivo para importar.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not text in UTF-8. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>El archivo no es texto en UTF-8. Guárdelo desde la hoja de cálculo como &quot;CSV UTF-8&quot; y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file. Import takes a CSV or MARC file.</source>
        <translation>es una carpeta, un dispositivo o una tubería, no un archivo. La importación admite un archivo CSV o MARC.</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>a file of that name exists already, and it is left as it is.</source>
        <translation>ya existe un archivo con ese nombre, y se deja tal como está.</translation>
    </message>
    <message>
        <source>it is a symbolic link, and no file is written through one.</source>
        <translation>es un enlace simbólico, y no se escribe ningún archivo a través de uno.</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file.</source>
        <translation>es una carpeta, un dispositivo o una tubería, no un archivo.</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>A library on a PostgreSQL server has no file password: the server&apos;s own accounts guard it. Nothing was changed.</source>
        <translation>Una biblioteca en un servidor PostgreSQL no tiene contraseña de archivo: la protegen las cuentas del propio servidor. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The database password comes from the environment variable OSTREL_DB_PASSWORD, which this program cannot rewrite. Change it where that variable is set, without it. Nothing was changed.</source>
        <translation>La contraseña de la base de datos procede de la variable de entorno OSTREL_DB_PASSWORD, que este programa no puede modificar. Cámbiela donde se define esa variable, fuera del programa. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written, so it could not keep the new password. Nothing was changed.</source>
        <translation>No se puede escribir el archivo de configuración %1, así que no podría guardar la nueva contraseña. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new database password is empty. Nothing was changed.</source>
        <translation>La nueva contraseña de la base de datos está vacía. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written. Nothing was changed.</source>
        <translation>No se pudo escribir el archivo de configuración %1. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>DateRangeDialog</name>
    <message>
        <source>From Date:</source>
        <translation>Fecha desde:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Fecha hasta:</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal: %1</source>
        <translation>No se encuentra el elemento en la colección que corresponde al nombre u ordinal solicitado: %1</translation>
    </message>
    <message>
        <source>Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another: %1</source>
        <translation>Los argumentos son de un tipo incorrecto, están fuera del intervalo aceptable o están en conflicto entre sí: %1</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression: %1</source>
        <translation>No coinciden los tipos de datos en la expresión de criterios: %1</translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>BOF o EOF es verdadero, o se ha eliminado el registro actual. La operación solicitada requiere un registro actual.</translation>
    </message>
    <message>
        <source>Row cannot be located for updating. Some values may have been changed since it was last read.</source>
        <translation>No se encuentra la fila que se va a actualizar. Puede que algunos valores hayan cambiado desde la última lectura.</translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>Browse record.</source>
        <translation>Consultar registro.</translation>
    </message>
    <message>
        <source>Browse record: %1</source>
        <translation>Consultar registro: %1</translation>
    </message>
    <message>
        <source>New record has been successfully added.</source>
        <translation>El nuevo registro se ha añadido correctamente.</translation>
    </message>
    <message>
        <source>Do you want to add a new record?</source>
        <translation>¿Desea añadir un nuevo registro?</translation>
    </message>
</context>
<context>
    <name>FRM_ABOUT</name>
    <message>
        <source>Product Information:</source>
        <translation>Información del producto:</translation>
    </message>
    <message>
        <source>This software is designed for library purpose only. This system can be able to speed-up the proccess of borrowng of books, searching of books, monitoring of due and borrowed books in the library. The system also do all the reporting you needs for  your hard copy of data.</source>
        <translation>Este programa está pensado exclusivamente para bibliotecas. Agiliza el préstamo y la búsqueda de libros y el seguimiento de los libros prestados y de los que vencen. También genera todos los informes que necesite en papel.</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Este programa es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>About Ostrel Shelvane</source>
        <translation>Acerca de Ostrel Shelvane</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>FRM_BARROWED</name>
    <message>
        <source>Barrowed Books</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>This form contains all information about the borrowed books.</source>
        <translation>Este formulario contiene toda la información sobre los libros prestados.</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Lista de libros prestados</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>No se puede devolver porque el registro seleccionado ha cambiado desde la última lectura. Revíselo.</translation>
    </message>
</context>
<context>
    <name>FRM_BARROWER</name>
    <message>
        <source>Borower Records</source>
        <translation>Registros de lectores</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Registros de lectores</translation>
    </message>
    <message>
        <source>This form contains all information about the borrowers.</source>
        <translation>Este formulario contiene toda la información sobre los lectores.</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Lista de lectores</translation>
    </message>
</context>
<context>
    <name>FRM_BOOKS</name>
    <message>
        <source>Book Records</source>
        <translation>Registros de libros</translation>
    </message>
    <message>
        <source>This form contains all information about the book.</source>
        <translation>Este formulario contiene toda la información sobre el libro.</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Lista de libros</translation>
    </message>
</context>
<context>
    <name>FRM_CATEGORY</name>
    <message>
        <source>Category Records</source>
        <translation>Registros de categorías</translation>
    </message>
    <message>
        <source>This form contains all information about the category.</source>
        <translation>Este formulario contiene toda la información sobre la categoría.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Category Index</source>
        <translation>Índice de categoría</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nombre de categoría</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Book Records).</source>
        <translation>No se puede eliminar el registro porque lo usan otros registros.<byte value="xd"/>
Si de verdad quiere eliminarlo, elimine antes todos los registros que lo usan (p. ej., registros de libros).</translation>
    </message>
    <message>
        <source>Adding of new category has been successfull.</source>
        <translation>La nueva categoría se ha añadido correctamente.</translation>
    </message>
    <message>
        <source>Do you want to add another category?</source>
        <translation>¿Desea añadir otra categoría?</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>Nombre de categoría:</translation>
    </message>
</context>
<context>
    <name>FRM_CIRCULATION_DESK</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>book number and title</comment>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Which borrower returns it?</source>
        <translation>¿Qué lector lo devuelve?</translation>
    </message>
    <message>
        <source>Circulation Desk</source>
        <translation>Mostrador de préstamo</translation>
    </message>
    <message>
        <source>Scan or type a student ID or a book number, then Enter</source>
        <translation>Escanee o escriba un n.º de alumno o un número de libro y pulse Enter</translation>
    </message>
    <message>
        <source>Books out</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>&amp;Fine (Enter returns the book, Esc leaves it out):</source>
        <translation>&amp;Multa (Enter devuelve el libro, Esc lo deja prestado):</translation>
    </message>
    <message>
        <source>Scan a student&apos;s card, then the books to lend or take back. Esc ends the turn.</source>
        <translation>Escanee el carné de un alumno y después los libros que se prestan o se devuelven. Esc termina el turno.</translation>
    </message>
    <message>
        <source>Done at this desk:</source>
        <translation>Hecho en este mostrador:</translation>
    </message>
    <message>
        <source>%1 stays out.</source>
        <translation>%1 sigue prestado.</translation>
    </message>
    <message>
        <source>No book or borrower has the number %1.</source>
        <translation>Ningún libro ni lector tiene el número %1.</translation>
    </message>
    <message>
        <source>No borrower: scan a student&apos;s card.</source>
        <translation>Sin lector: escanee el carné de un alumno.</translation>
    </message>
    <message>
        <source>Course: %1    Level: %2</source>
        <translation>Curso: %1    Nivel: %2</translation>
    </message>
    <message>
        <source>Books out: %1    Overdue: %2    Fines of the last returns: %3</source>
        <translation>Prestados: %1    Vencidos: %2    Multas recientes: %3</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no fines</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1, due %2 (overdue)</source>
        <translation>%1, vence el %2 (con retraso)</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, vence el %2</translation>
    </message>
    <message>
        <source>%1, ready until %2</source>
        <translation>%1, disponible hasta el %2</translation>
    </message>
    <message>
        <source>%1, place %2 in the queue</source>
        <translation>%1, puesto %2 en la cola</translation>
    </message>
    <message>
        <source>Reservations: %1</source>
        <translation>Reservas: %1</translation>
    </message>
    <message>
        <source>Lent %1 to %2, due %3.</source>
        <translation>%1 prestado a %2; vence el %3.</translation>
    </message>
    <message>
        <source>Not lent: %1</source>
        <translation>No prestado: %1</translation>
    </message>
    <message>
        <source>Not lent: %1. %2</source>
        <translation>No prestado: %1. %2</translation>
    </message>
    <message>
        <source>All copies of &apos;%1&apos; are out. Reserve it for %2?</source>
        <translation>Todos los ejemplares de &apos;%1&apos; están prestados. ¿Reservarlo para %2?</translation>
    </message>
    <message>
        <source>Reserved %1 for %2.</source>
        <translation>%1 reservado para %2.</translation>
    </message>
    <message>
        <source>Not reserved: %1</source>
        <translation>No reservado: %1</translation>
    </message>
    <message>
        <source>%1 is not out.</source>
        <translation>%1 no está prestado.</translation>
    </message>
    <message>
        <source>%1 (%2), due %3</source>
        <translation>%1 (%2), vence el %3</translation>
    </message>
    <message>
        <source>%1 copies of %2 are out. Which borrower returns one?</source>
        <translation>Hay %1 ejemplares de %2 prestados. ¿Qué lector devuelve uno?</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %2, due %3: %n day(s) late.</source>
        <translation>
            <numerusform>%1 de %2, vencía el %3: %n día de retraso.</numerusform>
            <numerusform>%1 de %2, vencía el %3: %n días de retraso.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2, due %3: on time.</source>
        <translation>%1 de %2, vencía el %3: a tiempo.</translation>
    </message>
    <message>
        <source>A fine below 1 cannot be entered.</source>
        <translation>No se puede introducir una multa inferior a 1.</translation>
    </message>
    <message numerus="yes">
        <source>Returned %1 from %2: %n day(s) late, fine %3.</source>
        <translation>
            <numerusform>%1 devuelto por %2: %n día de retraso, multa %3.</numerusform>
            <numerusform>%1 devuelto por %2: %n días de retraso, multa %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Returned %1 from %2: on time, fine %3.</source>
        <translation>%1 devuelto por %2: a tiempo, multa %3.</translation>
    </message>
    <message>
        <source>Not returned: %1 was returned or removed at another desk.</source>
        <translation>No devuelto: %1 ya se devolvió o se eliminó en otro mostrador.</translation>
    </message>
</context>
<context>
    <name>FRM_COURSE</name>
    <message>
        <source>Course Records</source>
        <translation>Registros de cursos</translation>
    </message>
    <message>
        <source>This form contains all information about the course.</source>
        <translation>Este formulario contiene toda la información sobre el curso.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>CourseIndex</source>
        <translation>Índice de curso</translation>
    </message>
    <message>
        <source>Course Name</source>
        <translation>Nombre del curso</translation>
    </message>
    <message>
        <source>Course Description</source>
        <translation>Descripción del curso</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Student Records).</source>
        <translation>No se puede eliminar el registro porque lo usan otros registros.<byte value="xd"/>
Si de verdad quiere eliminarlo, elimine antes todos los registros que lo usan (p. ej., registros de alumnos).</translation>
    </message>
    <message>
        <source>Adding of new course has been successfull.</source>
        <translation>El nuevo curso se ha añadido correctamente.</translation>
    </message>
    <message>
        <source>Do you want to add another course?</source>
        <translation>¿Desea añadir otro curso?</translation>
    </message>
    <message>
        <source>Course Name:</source>
        <translation>Nombre del curso:</translation>
    </message>
</context>
<context>
    <name>FRM_DUE_BOOKS</name>
    <message>
        <source>Due Books</source>
        <translation>Libros que vencen hoy</translation>
    </message>
    <message>
        <source>This form contains all information about the due book.</source>
        <translation>Esta ventana contiene toda la información sobre los libros que vencen hoy.</translation>
    </message>
    <message>
        <source>List of Due Books for Today</source>
        <translation>Lista de libros que vencen hoy</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed  since it was last read.Please check it!</source>
        <translation>No se puede devolver porque el registro seleccionado ha cambiado desde la última lectura. Compruébelo.</translation>
    </message>
</context>
<context>
    <name>FRM_FILTER</name>
    <message>
        <source>Filter Records</source>
        <translation>Filtrar registros</translation>
    </message>
    <message>
        <source>Enter a text which you want to filter and select a field where to locate it. Click &apos;Cancel&apos; if you want to cancel filtering of records</source>
        <translation>Escriba el texto por el que desea filtrar y seleccione el campo donde buscarlo. Pulse &apos;Cancelar&apos; si desea cancelar el filtrado de registros</translation>
    </message>
    <message>
        <source>Look for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>FRM_KEYBOARD_SHOTCUT</name>
    <message>
        <source>About Library System</source>
        <translation>Acerca del sistema de biblioteca</translation>
    </message>
    <message>
        <source>Barrowers</source>
        <translation>Lectores</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Libros que vencen hoy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Historial de accesos</translation>
    </message>
    <message>
        <source>Librarian</source>
        <translation>Bibliotecario</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Lock Application</source>
        <translation>Bloquear aplicación</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Libros devueltos</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Registros de libros</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Configuración de la biblioteca</translation>
    </message>
    <message>
        <source>Stocktake</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>Print Barrowers</source>
        <translation>Imprimir lectores</translation>
    </message>
    <message>
        <source>Print Barrowers w/ Fines</source>
        <translation>Imprimir lectores con multas</translation>
    </message>
    <message>
        <source>Print Book Records</source>
        <translation>Imprimir registros de libros</translation>
    </message>
    <message>
        <source>Print Barrowed Books</source>
        <translation>Imprimir libros prestados</translation>
    </message>
    <message>
        <source>Print Due Books</source>
        <translation>Imprimir libros que vencen hoy</translation>
    </message>
    <message>
        <source>Print Returned</source>
        <translation>Imprimir devueltos</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Informe de inventario rápido</translation>
    </message>
    <message>
        <source>Circulation Desk</source>
        <translation>Mostrador de préstamo</translation>
    </message>
    <message>
        <source>Print Overdue Books by Course and Level</source>
        <translation>Imprimir libros vencidos por curso y nivel</translation>
    </message>
    <message>
        <source>Print Overdue Notices</source>
        <translation>Imprimir avisos de retraso</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts for Library System</source>
        <translation>Atajos de teclado del sistema de biblioteca</translation>
    </message>
</context>
<context>
    <name>FRM_LEVEL</name>
    <message>
        <source>Level Records</source>
        <translation>Registros de niveles</translation>
    </message>
    <message>
        <source>This form contains all information about the level.</source>
        <translation>Este formulario contiene toda la información sobre el nivel.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>LevelIndex</source>
        <translation>Índice de nivel</translation>
    </message>
    <message>
        <source>Level Name</source>
        <translation>Nombre de nivel</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Student Records).</source>
        <translation>No se puede eliminar el registro porque lo usan otros registros.<byte value="xd"/>
Si de verdad quiere eliminarlo, elimine antes todos los registros que lo usan (p. ej., registros de alumnos).</translation>
    </message>
    <message>
        <source>Adding of new level has been successfull.</source>
        <translation>El nuevo nivel se ha añadido correctamente.</translation>
    </message>
    <message>
        <source>Do you want to add another level?</source>
        <translation>¿Desea añadir otro nivel?</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nombre de nivel:</translation>
    </message>
</context>
<context>
    <name>FRM_LIBRARIAN</name>
    <message>
        <source>You cannot delete your own record because you are currently using it.</source>
        <translation>No puede eliminar su propio registro porque lo está usando en este momento.</translation>
    </message>
    <message>
        <source>Librarian Records</source>
        <translation>Registros de bibliotecarios</translation>
    </message>
    <message>
        <source>This form contains all information about the librarian.</source>
        <translation>Este formulario contiene toda la información sobre el bibliotecario.</translation>
    </message>
    <message>
        <source>List of Librarian</source>
        <translation>Lista de bibliotecarios</translation>
    </message>
    <message>
        <source>LibrarianID</source>
        <translation>ID bibliotecario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>City/Town</source>
        <translation>Ciudad/Localidad</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Estado/Provincia</translation>
    </message>
    <message>
        <source>ZipCode</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>You cannot delete the only remaining administrator in the system.</source>
        <translation>No se puede eliminar el único administrador que queda en el sistema.</translation>
    </message>
</context>
<context>
    <name>FRM_LIBRARY_SETUP</name>
    <message>
        <source>Institution Name:</source>
        <translation>Nombre de la institución:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Lending rules</source>
        <translation>Normas de préstamo</translation>
    </message>
    <message>
        <source>&amp;Overdue books block new loans</source>
        <translation>Los libros &amp;vencidos impiden nuevos préstamos</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library Setup</source>
        <translation>Configuración de la biblioteca</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>&amp;Loan period (days):</source>
        <translation>&amp;Plazo de préstamo (días):</translation>
    </message>
    <message>
        <source>&amp;Fine per day late:</source>
        <translation>&amp;Multa por día de retraso:</translation>
    </message>
    <message>
        <source>&amp;Grace days:</source>
        <translation>Días de &amp;gracia:</translation>
    </message>
    <message>
        <source>Fine &amp;cap per loan:</source>
        <translation>&amp;Tope de multa por préstamo:</translation>
    </message>
    <message>
        <source>&amp;Most loans per borrower:</source>
        <translation>Má&amp;ximo de préstamos por lector:</translation>
    </message>
    <message>
        <source>Most &amp;reservations per borrower:</source>
        <translation>Máximo de &amp;reservas por lector:</translation>
    </message>
    <message>
        <source>&amp;Days a returned copy is kept for the reader:</source>
        <translation>&amp;Días que un ejemplar devuelto queda apartado para el lector:</translation>
    </message>
    <message>
        <source>Only an administrator changes the lending rules.</source>
        <translation>Solo un administrador puede cambiar las normas de préstamo.</translation>
    </message>
    <message>
        <source>Lending rules (could not be read)</source>
        <translation>Normas de préstamo (no se pudieron leer)</translation>
    </message>
    <message>
        <source>The fine cap must be an amount such as 50.00, or empty for none.</source>
        <translation>El tope de multa debe ser un importe como 50.00, o quedar vacío si no hay tope.</translation>
    </message>
    <message>
        <source>The most loans per borrower must be at least 1, or empty for no limit.</source>
        <translation>El máximo de préstamos por lector debe ser al menos 1, o quedar vacío si no hay límite.</translation>
    </message>
    <message>
        <source>The most reservations per borrower must be at least 1.</source>
        <translation>El máximo de reservas por lector debe ser al menos 1.</translation>
    </message>
    <message>
        <source>The days a returned copy is kept for the reader must be at least 1.</source>
        <translation>Los días que un ejemplar devuelto queda apartado para el lector deben ser al menos 1.</translation>
    </message>
    <message>
        <source>Changes has been successfully saved.</source>
        <translation>Los cambios se han guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>FRM_LOCK</name>
    <message>
        <source>Enter Password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Type your password and press &lt;Enter&gt; in your keyboard.</source>
        <translation>Escriba su contraseña y pulse &lt;Enter&gt; en el teclado.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again!</source>
        <translation>Contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>FRM_LOGIN</name>
    <message>
        <source>Plese enter your username and password in the space provided bellow to login.</source>
        <translation>Introduzca su nombre de usuario y su contraseña en los campos de abajo para iniciar sesión.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <translation>Intento:</translation>
    </message>
    <message>
        <source>Note:default password for the fields is &quot;pexil&quot;</source>
        <translation>Nota: la contraseña predeterminada de los campos es &quot;pexil&quot;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>You did NOT enter the Correct Password.</source>
        <translation>La contraseña NO es correcta.</translation>
    </message>
    <message>
        <source>The User Name you entered is not valid.</source>
        <translation>El nombre de usuario introducido no es válido.</translation>
    </message>
    <message>
        <source>You already used all attempt.<byte value="xd"/>
This will terminate the application.</source>
        <translation>Ha agotado todos los intentos.<byte value="xd"/>
El programa se cerrará.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please try again.<byte value="xd"/>
<byte value="xd"/>
Warning: You only have %2 attempt.</source>
        <translation>%1<byte value="xd"/>
Inténtelo de nuevo.<byte value="xd"/>
<byte value="xd"/>
Atención: solo le quedan %2 intentos.</translation>
    </message>
</context>
<context>
    <name>FRM_LOGIN_HISTORY</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Clear log-in history</source>
        <translation>Borrar el historial de accesos</translation>
    </message>
    <message>
        <source>View/Print log-in histroy</source>
        <translation>Ver/imprimir el historial de accesos</translation>
    </message>
    <message>
        <source>Select Month </source>
        <translation>Seleccione el mes </translation>
    </message>
    <message>
        <source>Enter Year </source>
        <translation>Introduzca el año </translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Historial de accesos</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log-in history?</source>
        <translation>¿Seguro que desea borrar todo el historial de accesos?</translation>
    </message>
    <message>
        <source>All log-in history has been successfully cleared.</source>
        <translation>Se ha borrado todo el historial de accesos.</translation>
    </message>
    <message>
        <source>Invalid entry. Please check it.</source>
        <translation>Entrada no válida. Revísela.</translation>
    </message>
    <message>
        <source>Invalid selection.</source>
        <translation>Selección no válida.</translation>
    </message>
    <message>
        <source>NQVT version 1</source>
        <translation>NQVT versión 1</translation>
    </message>
</context>
<context>
    <name>FRM_OVERDUE_BOOKS</name>
    <message>
        <source>Overdue Books</source>
        <translation>Libros vencidos</translation>
    </message>
    <message>
        <source>This form contains all books that are past their due date.</source>
        <translation>Este formulario contiene todos los libros que han superado su fecha de devolución.</translation>
    </message>
    <message>
        <source>List of Overdue Books</source>
        <translation>Lista de libros vencidos</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>No se puede devolver porque el registro seleccionado ha cambiado desde la última lectura. Compruébelo.</translation>
    </message>
</context>
<context>
    <name>FRM_PRINT_BOOK</name>
    <message>
        <source>Select Books From:</source>
        <translation>Seleccionar libros de:</translation>
    </message>
    <message>
        <source>Optional:</source>
        <translation>Opcional:</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todo</translation>
    </message>
</context>
<context>
    <name>FRM_RESERVATIONS</name>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>This form contains all information about the reservations.</source>
        <translation>Esta ventana contiene toda la información sobre las reservas.</translation>
    </message>
    <message>
        <source>List of Reservations</source>
        <translation>Lista de reservas</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Cancel Reservation</source>
        <translation>Cancelar reserva</translation>
    </message>
    <message>
        <source>No record to cancel.</source>
        <translation>No hay ningún registro que cancelar.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the selected reservation?</source>
        <translation>¿Seguro que desea cancelar la reserva seleccionada?</translation>
    </message>
    <message>
        <source>Confirm Reservation Cancel</source>
        <translation>Confirmar cancelación de reserva</translation>
    </message>
    <message>
        <source>Reservation has been successfully cancelled.</source>
        <translation>La reserva se ha cancelado correctamente.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>FRM_RETURNED_BOOKS</name>
    <message>
        <source>Returned Books</source>
        <translation>Libros devueltos</translation>
    </message>
    <message>
        <source>This form contains all information about the returned book.</source>
        <translation>Este formulario contiene toda la información sobre el libro devuelto.</translation>
    </message>
    <message>
        <source>List of Returned Books</source>
        <translation>Lista de libros devueltos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>FRM_SEARCH</name>
    <message>
        <source>Search Records</source>
        <translation>Buscar registros</translation>
    </message>
    <message>
        <source>Enter a text which you want to search and select a field where to locate it. Click &apos;Cancel&apos; if you want to cancel searching of records</source>
        <translation>Escriba el texto que desea buscar y seleccione el campo donde buscarlo. Pulse &apos;Cancelar&apos; si desea cancelar la búsqueda de registros</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Could not find &apos;%1&apos; in &apos;%2&apos;.</source>
        <translation>No se ha encontrado &apos;%1&apos; en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Search completed.</source>
        <translation>Búsqueda finalizada.</translation>
    </message>
</context>
<context>
    <name>FRM_SELECT_BARROWER</name>
    <message>
        <source>Select a Barrower</source>
        <translation>Seleccionar un lector</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Lista de lectores</translation>
    </message>
    <message>
        <source>There is no barrower with the Student ID &apos;%1&apos;.</source>
        <translation>No hay ningún lector con el n.º de alumno &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FRM_SELECT_BOOK</name>
    <message>
        <source>Select a Book</source>
        <translation>Seleccionar un libro</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Lista de libros</translation>
    </message>
    <message>
        <source>There is no book with the number &apos;%1&apos;.</source>
        <translation>No hay ningún libro con el número &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is no available for the book &apos;%1&apos;.</source>
        <translation>No hay ejemplares disponibles del libro &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FRM_SORT</name>
    <message>
        <source>Sort Records</source>
        <translation>Ordenar registros</translation>
    </message>
    <message>
        <source>Select a field to be sorted bellow and click &apos;Sort&apos; button. Click &apos;Cancel&apos; if you want to cancel sorting of records</source>
        <translation>Seleccione abajo el campo por el que ordenar y pulse «Ordenar». Pulse «Cancelar» si no desea ordenar los registros</translation>
    </message>
    <message>
        <source>Sort records by:</source>
        <translation>Ordenar registros por:</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
</context>
<context>
    <name>FRM_STOCKTAKE</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>book number and title</comment>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not in the catalogue (scanned %n time(s)).</source>
        <translation>
            <numerusform>%1 no está en el catálogo (escaneado %n vez).</numerusform>
            <numerusform>%1 no está en el catálogo (escaneado %n veces).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3 seen.</source>
        <translation>%1: %2 de %3 vistos.</translation>
    </message>
    <message>
        <source>More copies seen than the book has.</source>
        <translation>Se han visto más ejemplares de los que tiene el libro.</translation>
    </message>
    <message>
        <source>More seen than are on the shelf, with %1 on loan: a loan never returned?</source>
        <translation>Se han visto más de los que hay en el estante, con %1 prestados: ¿un préstamo nunca devuelto?</translation>
    </message>
    <message>
        <source>Out of scope: this stocktake does not count it.</source>
        <translation>Fuera del alcance: este inventario no lo cuenta.</translation>
    </message>
    <message>
        <source>The same number as the scan before: one copy scanned twice?</source>
        <translation>El mismo número que la lectura anterior: ¿un ejemplar escaneado dos veces?</translation>
    </message>
    <message>
        <source>Added since the start.</source>
        <translation>Añadido desde el inicio.</translation>
    </message>
    <message>
        <source>Start a Stocktake</source>
        <translation>Iniciar un inventario</translation>
    </message>
    <message>
        <source>&amp;All books</source>
        <translation>&amp;Todos los libros</translation>
    </message>
    <message>
        <source>C&amp;hosen categories:</source>
        <translation>Categorías &amp;elegidas:</translation>
    </message>
    <message>
        <source>&amp;Start Stocktake</source>
        <translation>&amp;Iniciar inventario</translation>
    </message>
    <message>
        <source>&amp;Undo Last Scan</source>
        <translation>&amp;Deshacer última lectura</translation>
    </message>
    <message>
        <source>&amp;Close Stocktake...</source>
        <translation>&amp;Cerrar inventario...</translation>
    </message>
    <message>
        <source>&amp;Discard Stocktake...</source>
        <translation>Desc&amp;artar inventario...</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Stocktake</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Chosen categories</source>
        <translation>Categorías elegidas</translation>
    </message>
    <message>
        <source>Scan or type a book number, then Enter</source>
        <translation>Escanee o escriba un número de libro y pulse Enter</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Book No.</source>
        <translation>N.º libro</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previstos</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vistos</translation>
    </message>
    <message>
        <source>On Loan</source>
        <translation>Prestados</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Last scans at this desk:</source>
        <translation>Últimas lecturas en este puesto:</translation>
    </message>
    <message>
        <source>Scan every copy on the shelves; each Enter counts one. Anything unusual is said in red.</source>
        <translation>Escanee cada ejemplar de los estantes; cada Enter cuenta uno. Lo inusual se indica en rojo.</translation>
    </message>
    <message>
        <source>No stocktake is open. Name one and choose its books to start it.</source>
        <translation>No hay ningún inventario abierto. Póngale un nombre y elija sus libros para iniciarlo.</translation>
    </message>
    <message>
        <source>No stocktake is open. Only an administrator can start one.</source>
        <translation>No hay ningún inventario abierto. Solo un administrador puede iniciarlo.</translation>
    </message>
    <message>
        <source>Stocktake &quot;%1&quot;, started %2 by %3: all books</source>
        <translation>Inventario &quot;%1&quot;, iniciado el %2 por %3: todos los libros</translation>
    </message>
    <message>
        <source>Stocktake &quot;%1&quot;, started %2 by %3: %4</source>
        <translation>Inventario &quot;%1&quot;, iniciado el %2 por %3: %4</translation>
    </message>
    <message>
        <source>Give the stocktake a name.</source>
        <translation>Ponga un nombre al inventario.</translation>
    </message>
    <message>
        <source>Check the categories to count, or choose all books.</source>
        <translation>Marque las categorías que se van a contar o elija todos los libros.</translation>
    </message>
    <message>
        <source>%1 was not counted: %2</source>
        <translation>%1 no se ha contado: %2</translation>
    </message>
    <message>
        <source>%1: not in the catalogue</source>
        <translation>%1: no está en el catálogo</translation>
    </message>
    <message>
        <source>%1 of %2 seen</source>
        <translation>%1 de %2 vistos</translation>
    </message>
    <message>
        <source>Took back the last scan of %1.</source>
        <translation>Se ha deshecho la última lectura de %1.</translation>
    </message>
    <message>
        <source>There is no stocktake, open or closed, to show.</source>
        <translation>No hay ningún inventario, abierto o cerrado, que mostrar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (open). %2</source>
        <translation>&quot;%1&quot; (abierto). %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (closed). %2</source>
        <translation>&quot;%1&quot; (cerrado). %2</translation>
    </message>
    <message>
        <source>Export the Stocktake&apos;s Result</source>
        <translation>Exportar el resultado del inventario</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Wrote %1 findings to %2.</source>
        <translation>Se han escrito %1 hallazgos en %2.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Close the stocktake &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
Record the missing copies, lowering each book&apos;s Qty by them?<byte value="xd"/>
Yes records them, No closes it without changing any book, Cancel keeps it open.</source>
        <translation>¿Cerrar el inventario &quot;%1&quot;?<byte value="xd"/>
<byte value="xd"/>
¿Registrar los ejemplares que faltan, restándolos de la cantidad de cada libro?<byte value="xd"/>
Sí los registra, No lo cierra sin cambiar ningún libro, Cancelar lo deja abierto.</translation>
    </message>
    <message>
        <source>Discard the stocktake &quot;%1&quot;? Its scans are dropped and no book is changed.</source>
        <translation>¿Descartar el inventario &quot;%1&quot;? Se eliminan sus lecturas y no se modifica ningún libro.</translation>
    </message>
</context>
<context>
    <name>FileEngine</name>
    <message>
        <source>Wrong number of values for the statement: %1</source>
        <translation>Número incorrecto de valores para la instrucción: %1</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>BookNo</source>
        <translation>N.º de libro</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>YearPublished</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Barrowed</source>
        <translation>Prestados</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Apartados</translation>
    </message>
    <message>
        <source>StudentID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <source>StudentName</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>DateBarrowed</source>
        <translation>Fecha de préstamo</translation>
    </message>
    <message>
        <source>DateDue</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ready Until</source>
        <translation>Lista hasta</translation>
    </message>
    <message>
        <source>CourseName</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>LevelName</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>Suggested Fine</source>
        <translation>Multa sugerida</translation>
    </message>
</context>
<context>
    <name>GridScreen</name>
    <message>
        <source>Reading the list...</source>
        <translation>Leyendo la lista...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 is not a field of the books.</source>
        <translation>%1 no es un campo de los libros.</translation>
    </message>
    <message>
        <source>%1 is not a field of the students.</source>
        <translation>%1 no es un campo de los alumnos.</translation>
    </message>
    <message>
        <source>%1 is not a field of the categorys.</source>
        <translation>%1 no es un campo de las categorías.</translation>
    </message>
    <message>
        <source>%1 is not a field of the courses.</source>
        <translation>%1 no es un campo de los cursos.</translation>
    </message>
    <message>
        <source>%1 is not a field of the levels.</source>
        <translation>%1 no es un campo de los niveles.</translation>
    </message>
    <message>
        <source>%1 is each book&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 es propio de cada libro; no puede tener un mismo valor para todas las filas.</translation>
    </message>
    <message>
        <source>%1 is each student&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 es propio de cada alumno; no puede tener un mismo valor para todas las filas.</translation>
    </message>
    <message>
        <source>%1 is each category&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 es propio de cada categoría; no puede tener un mismo valor para todas las filas.</translation>
    </message>
    <message>
        <source>%1 is each course&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 es propio de cada curso; no puede tener un mismo valor para todas las filas.</translation>
    </message>
    <message>
        <source>%1 is each level&apos;s own; it cannot have one value for every row.</source>
        <translation>%1 es propio de cada nivel; no puede tener un mismo valor para todas las filas.</translation>
    </message>
    <message>
        <source>%1 is needed for a new book.</source>
        <translation>%1 es obligatorio para un libro nuevo.</translation>
    </message>
    <message>
        <source>%1 is needed for a new student.</source>
        <translation>%1 es obligatorio para un alumno nuevo.</translation>
    </message>
    <message>
        <source>%1 is needed for a new category.</source>
        <translation>%1 es obligatorio para una categoría nueva.</translation>
    </message>
    <message>
        <source>%1 is needed for a new course.</source>
        <translation>%1 es obligatorio para un curso nuevo.</translation>
    </message>
    <message>
        <source>%1 is needed for a new level.</source>
        <translation>%1 es obligatorio para un nivel nuevo.</translation>
    </message>
    <message>
        <source>The book changed at another desk during the import; import the file again.</source>
        <translation>El libro se modificó en otro puesto durante la importación; vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>The student changed at another desk during the import; import the file again.</source>
        <translation>El alumno se modificó en otro puesto durante la importación; vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>The category changed at another desk during the import; import the file again.</source>
        <translation>La categoría se modificó en otro puesto durante la importación; vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>The course changed at another desk during the import; import the file again.</source>
        <translation>El curso se modificó en otro puesto durante la importación; vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>The level changed at another desk during the import; import the file again.</source>
        <translation>El nivel se modificó en otro puesto durante la importación; vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>%1 categorys are named %2; rename all but one of them first.</source>
        <translation>Hay %1 categorías llamadas %2; antes cambie el nombre de todas menos una.</translation>
    </message>
    <message>
        <source>%1 courses are named %2; rename all but one of them first.</source>
        <translation>Hay %1 cursos llamados %2; antes cambie el nombre de todos menos uno.</translation>
    </message>
    <message>
        <source>%1 levels are named %2; rename all but one of them first.</source>
        <translation>Hay %1 niveles llamados %2; antes cambie el nombre de todos menos uno.</translation>
    </message>
    <message>
        <source>There is no category named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>No hay ninguna categoría llamada %1. Añádala primero o deje que la importación añada las categorías, cursos y niveles que falten.</translation>
    </message>
    <message>
        <source>There is no course named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>No hay ningún curso llamado %1. Añádalo primero o deje que la importación añada las categorías, cursos y niveles que falten.</translation>
    </message>
    <message>
        <source>There is no level named %1. Add it first, or let the import add missing categories, courses and levels.</source>
        <translation>No hay ningún nivel llamado %1. Añádalo primero o deje que la importación añada las categorías, cursos y niveles que falten.</translation>
    </message>
    <message>
        <source>A category&apos;s name holds at most 255 characters.</source>
        <translation>El nombre de una categoría admite como máximo 255 caracteres.</translation>
    </message>
    <message>
        <source>A course&apos;s name holds at most 255 characters.</source>
        <translation>El nombre de un curso admite como máximo 255 caracteres.</translation>
    </message>
    <message>
        <source>A level&apos;s name holds at most 255 characters.</source>
        <translation>El nombre de un nivel admite como máximo 255 caracteres.</translation>
    </message>
    <message>
        <source>its thousands separators are out of place (this file writes %1)</source>
        <translation>sus separadores de miles están mal colocados (este archivo escribe %1)</translation>
    </message>
    <message>
        <source>Columns %1 and %2 both fill %3.</source>
        <translation>Las columnas %1 y %2 rellenan ambas %3.</translation>
    </message>
    <message>
        <source>No column holds %1 (%2); each row needs it to be found or added.</source>
        <translation>Ninguna columna contiene %1 (%2); cada fila lo necesita para encontrarla o añadirla.</translation>
    </message>
    <message>
        <source>value for every row</source>
        <translation>valor para todas las filas</translation>
    </message>
    <message>
        <source>%1 is given more than one value.</source>
        <translation>%1 recibe más de un valor.</translation>
    </message>
    <message>
        <source>%1 is given no value.</source>
        <translation>%1 no recibe ningún valor.</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; at most %3 fit.</source>
        <translation>%1 tiene %2 caracteres; caben como máximo %3.</translation>
    </message>
    <message>
        <source>%1 is not a valid year (must be four digits ex. 2004).</source>
        <translation>%1 no es un año válido (debe tener cuatro cifras, p. ej. 2004).</translation>
    </message>
    <message>
        <source>%1 is not a date; write it as 2024-09-01.</source>
        <translation>%1 no es una fecha; escríbala como 2024-09-01.</translation>
    </message>
    <message>
        <source>%1 is not a valid price: %2.</source>
        <translation>%1 no es un precio válido: %2.</translation>
    </message>
    <message>
        <source>%1 is not a valid price: a number not less than 1.</source>
        <translation>%1 no es un precio válido: debe ser un número no menor que 1.</translation>
    </message>
    <message>
        <source>%1 is not a valid quantity: a whole number not less than 1.</source>
        <translation>%1 no es una cantidad válida: debe ser un número entero no menor que 1.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2: a field holding a comma or semicolon must be in quotes.</source>
        <translation>La fila tiene %1 campos y la cabecera %2: un campo que contenga una coma o un punto y coma debe ir entre comillas.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 %2 is also on line %3.</source>
        <translation>%1 %2 también está en la línea %3.</translation>
    </message>
    <message>
        <source>Qty %1 is below the %2 copies of this book that are out or kept for readers.</source>
        <translation>La cantidad %1 es menor que los %2 ejemplares de este libro que están prestados o apartados para lectores.</translation>
    </message>
    <message>
        <source>The file has a header but no rows.</source>
        <translation>El archivo tiene cabecera pero ninguna fila.</translation>
    </message>
    <message>
        <source>The problems were not saved to %1: %2</source>
        <translation>Los problemas no se guardaron en %1: %2</translation>
    </message>
    <message>
        <source>The refused rows were not saved to %1: %2</source>
        <translation>Las filas rechazadas no se guardaron en %1: %2</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 refused; %5 new categories, courses or levels</source>
        <translation>%1 añadidos, %2 actualizados, %3 sin cambios, %4 rechazados; %5 categorías, cursos o niveles nuevos</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 refused</source>
        <translation>%1 añadidos, %2 actualizados, %3 sin cambios, %4 rechazados</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged; %4 new categories, courses or levels</source>
        <translation>%1 añadidos, %2 actualizados, %3 sin cambios; %4 categorías, cursos o niveles nuevos</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged</source>
        <translation>%1 añadidos, %2 actualizados, %3 sin cambios</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the books; it was left out.</source>
        <translation>La columna %1 no es un campo de los libros; se ha omitido.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the students; it was left out.</source>
        <translation>La columna %1 no es un campo de los alumnos; se ha omitido.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the categorys; it was left out.</source>
        <translation>La columna %1 no es un campo de las categorías; se ha omitido.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the courses; it was left out.</source>
        <translation>La columna %1 no es un campo de los cursos; se ha omitido.</translation>
    </message>
    <message>
        <source>Column %1 is not a field of the levels; it was left out.</source>
        <translation>La columna %1 no es un campo de los niveles; se ha omitido.</translation>
    </message>
    <message>
        <source>Book No</source>
        <translation>N.º de libro</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Book Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Year Published</source>
        <translation>Año de publicación</translation>
    </message>
    <message>
        <source>Date Arrived</source>
        <translation>Fecha de llegada</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Column %1 names %2, as column %3 does.</source>
        <translation>La columna %1 designa %2, igual que la columna %3.</translation>
    </message>
    <message>
        <source>Column %1 is worked out by the program; it was left out.</source>
        <translation>La columna %1 la calcula el programa; se ha omitido.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation>Lectores</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Record %1: </source>
        <translation>Registro %1: </translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Línea %1: </translation>
    </message>
    <message>
        <source>The refused rows are in %1; mend them there and import that file again.</source>
        <translation>Las filas rechazadas están en %1; corríjalas allí e importe ese archivo de nuevo.</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Se ha cancelado la importación; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 checked, nothing was changed; the import would give %2.</source>
        <translation>%1: comprobación hecha, no se ha cambiado nada; la importación daría %2.</translation>
    </message>
    <message>
        <source>%1 imported: %2.</source>
        <translation>%1: importación realizada: %2.</translation>
    </message>
    <message>
        <source>%1 error(s) were found; nothing was changed.

%2

Save the list of problems next to the file?</source>
        <translation>Errores encontrados: %1; no se ha cambiado nada.

%2

¿Guardar la lista de problemas junto al archivo?</translation>
    </message>
    <message>
        <source>The problems are listed in %1.</source>
        <translation>Los problemas se enumeran en %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File: %1 (%2 rows)</source>
        <translation>Archivo: %1 (%2 filas)</translation>
    </message>
    <message>
        <source>Import &amp;into:</source>
        <translation>Importar &amp;en:</translation>
    </message>
    <message>
        <source>&amp;Book number from MARC field:</source>
        <translation>&amp;Número de libro del campo MARC:</translation>
    </message>
    <message>
        <source>Match each column of the file to a field:</source>
        <translation>Asigne cada columna del archivo a un campo:</translation>
    </message>
    <message>
        <source>&amp;Add missing categories, courses and levels</source>
        <translation>&amp;Añadir las categorías, cursos y niveles que falten</translation>
    </message>
    <message>
        <source>Import the good rows and &amp;hand back the rest in a file</source>
        <translation>Importar las filas correctas y &amp;devolver el resto en un archivo</translation>
    </message>
    <message>
        <source>&amp;Check only, change nothing</source>
        <translation>Solo &amp;comprobar, sin cambiar nada</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Value for every new row that has none</source>
        <translation>Valor para cada fila nueva que no tenga ninguno</translation>
    </message>
    <message>
        <source>(leave out)</source>
        <translation>(omitir)</translation>
    </message>
    <message>
        <source>value for every row</source>
        <translation>valor para todas las filas</translation>
    </message>
    <message>
        <source>CSV files and MARC records (*.csv *.mrc *.dat *.xml)</source>
        <translation>Archivos CSV y registros MARC (*.csv *.mrc *.dat *.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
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
        <translation>El ISBN %1 se escribió como número de coma flotante y ha perdido cifras; se ha guardado tal cual.</translation>
    </message>
    <message>
        <source>ISBN %1 holds more than digits; it was stored as given.</source>
        <translation>El ISBN %1 contiene algo más que cifras; se ha guardado tal cual.</translation>
    </message>
    <message>
        <source>ISBN %1 has a wrong check digit or length; it was stored as given.</source>
        <translation>El ISBN %1 tiene un dígito de control o una longitud incorrectos; se ha guardado tal cual.</translation>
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
        <translation>Hoja:</translation>
    </message>
    <message>
        <source>Page width, height:</source>
        <translation>Ancho y alto de página:</translation>
    </message>
    <message>
        <source>Left and top margins:</source>
        <translation>Márgenes izquierdo y superior:</translation>
    </message>
    <message>
        <source>Columns, rows:</source>
        <translation>Columnas, filas:</translation>
    </message>
    <message>
        <source>Label width, height:</source>
        <translation>Ancho y alto de etiqueta:</translation>
    </message>
    <message>
        <source>Gaps across, down:</source>
        <translation>Separación horizontal, vertical:</translation>
    </message>
    <message>
        <source>Printer offset right, down:</source>
        <translation>Ajuste de impresora a la derecha, hacia abajo:</translation>
    </message>
    <message>
        <source>Start at label:</source>
        <translation>Empezar en la etiqueta:</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Código de barras:</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Code 39, for older scanners</source>
        <translation>Code 39, para escáneres antiguos</translation>
    </message>
    <message>
        <source>On a sheet already partly used, the first label still free.</source>
        <translation>En una hoja ya usada en parte, la primera etiqueta aún libre.</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Alto de página</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Label width</source>
        <translation>Ancho de etiqueta</translation>
    </message>
    <message>
        <source>Label height</source>
        <translation>Alto de etiqueta</translation>
    </message>
    <message>
        <source>Gaps across</source>
        <translation>Separación horizontal</translation>
    </message>
    <message>
        <source>Gaps down</source>
        <translation>Separación vertical</translation>
    </message>
    <message>
        <source>Printer offset right</source>
        <translation>Ajuste de impresora a la derecha</translation>
    </message>
    <message>
        <source>Printer offset down</source>
        <translation>Ajuste de impresora hacia abajo</translation>
    </message>
</context>
<context>
    <name>LabelRequests</name>
    <message>
        <source>The books chosen are no longer in the catalogue.</source>
        <translation>Los libros elegidos ya no están en el catálogo.</translation>
    </message>
    <message>
        <source>No books arrived since %1.</source>
        <translation>No ha llegado ningún libro desde %1.</translation>
    </message>
    <message>
        <source>There are no books in the catalogue.</source>
        <translation>No hay libros en el catálogo.</translation>
    </message>
    <message>
        <source>The borrowers chosen are no longer in the records.</source>
        <translation>Los lectores elegidos ya no están en los registros.</translation>
    </message>
    <message>
        <source>No borrowers take the course %1.</source>
        <translation>Ningún lector está en el curso %1.</translation>
    </message>
    <message>
        <source>No borrowers are in the level %1.</source>
        <translation>Ningún lector está en el nivel %1.</translation>
    </message>
    <message>
        <source>There are no borrowers in the records.</source>
        <translation>No hay lectores en los registros.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Not everything chosen can be printed:

%1</source>
        <translation>No se puede imprimir todo lo elegido:

%1</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Nothing was laid out on the sheet %1: %2</source>
        <translation>No se ha colocado nada en la hoja %1: %2</translation>
    </message>
    <message>
        <source>A sheet %1 has labels 1 to %2; the first one printed is label %3.</source>
        <translation>Una hoja %1 tiene las etiquetas 1 a %2; la primera que se imprime es la etiqueta %3.</translation>
    </message>
    <message>
        <source>%1 Its label is left out.</source>
        <translation>%1 Se omite su etiqueta.</translation>
    </message>
    <message>
        <source>Book labels</source>
        <translation>Etiquetas de libros</translation>
    </message>
    <message>
        <source>Library cards</source>
        <translation>Carnés de lector</translation>
    </message>
    <message>
        <source>Print at 100% (actual size), no fitting or scaling to the page: the labels are placed for the sheet&apos;s own page size.</source>
        <translation>Imprimir al 100% (tamaño real), sin ajustar ni escalar a la página: las etiquetas se colocan según el tamaño de página de la propia hoja.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>there is no label to print.</source>
        <translation>no hay ninguna etiqueta que imprimir.</translation>
    </message>
    <message>
        <source>%1 – print at 100%, no fitting</source>
        <translation>%1 – imprimir al 100%, sin ajustar</translation>
    </message>
    <message>
        <source>the pages could not be drawn.</source>
        <translation>no se han podido dibujar las páginas.</translation>
    </message>
</context>
<context>
    <name>LabelTemplate</name>
    <message>
        <source>custom</source>
        <comment>label sheet</comment>
        <translation>personalizada</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on A4</source>
        <translation>%1 etiquetas de %2 × %3 mm en A4</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on US Letter</source>
        <translation>%1 etiquetas de %2 × %3 mm en carta (EE. UU.)</translation>
    </message>
    <message>
        <source>%1 labels of %2 × %3 mm on a %4 × %5 mm page</source>
        <translation>%1 etiquetas de %2 × %3 mm en una página de %4 × %5 mm</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>La página no tiene tamaño.</translation>
    </message>
    <message>
        <source>A sheet needs at least one column and one row of labels.</source>
        <translation>Una hoja necesita al menos una columna y una fila de etiquetas.</translation>
    </message>
    <message>
        <source>Inside the inset a label has less than %1 × %2 mm to print on.</source>
        <translation>Dentro del margen interior, una etiqueta tiene menos de %1 × %2 mm para imprimir.</translation>
    </message>
    <message>
        <source>Gaps and the inset cannot be negative.</source>
        <translation>Los espacios y el margen interior no pueden ser negativos.</translation>
    </message>
    <message>
        <source>The labels run off the page: check the margins, the label size and the gaps.</source>
        <translation>Las etiquetas se salen de la página: compruebe los márgenes, el tamaño de etiqueta y los espacios.</translation>
    </message>
</context>
<context>
    <name>LibraryCardDialog</name>
    <message>
        <source>Print Library Cards</source>
        <translation>Imprimir carnés de lector</translation>
    </message>
    <message>
        <source>The current borrower</source>
        <translation>El lector actual</translation>
    </message>
    <message>
        <source>The borrowers now shown in the list</source>
        <translation>Los lectores que se muestran ahora en la lista</translation>
    </message>
    <message>
        <source>All borrowers</source>
        <translation>Todos los lectores</translation>
    </message>
    <message>
        <source>The borrowers of the course:</source>
        <translation>Los lectores del curso:</translation>
    </message>
    <message>
        <source>The borrowers of the level:</source>
        <translation>Los lectores del nivel:</translation>
    </message>
    <message>
        <source>The current borrower: %1</source>
        <translation>El lector actual: %1</translation>
    </message>
    <message>
        <source>The %1 borrowers now shown in the list</source>
        <translation>Los %1 lectores que se muestran ahora en la lista</translation>
    </message>
</context>
<context>
    <name>LibrarySafety</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Library files (*.mdb)</source>
        <translation>Archivos de biblioteca (*.mdb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1

Password of the backup:</source>
        <translation>%1

Contraseña de la copia de seguridad:</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Contraseña de la base de datos</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Once more:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>The library was backed up to %1.</source>
        <translation>Se ha hecho una copia de seguridad de la biblioteca en %1.</translation>
    </message>
    <message>
        <source>The automatic backup could not be made: %1</source>
        <translation>No se ha podido hacer la copia de seguridad automática: %1</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Put %1 in the library&apos;s place? Everything written since that backup was made is replaced. The library as it is now is kept in %2, and you log in again.</source>
        <translation>¿Poner %1 en lugar de la biblioteca? Se reemplaza todo lo escrito desde que se hizo esa copia de seguridad. La biblioteca tal como está ahora se conserva en %2, y deberá iniciar sesión de nuevo.</translation>
    </message>
    <message>
        <source>The new password is empty. Nothing was changed.</source>
        <translation>La nueva contraseña está vacía. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The two passwords differ. Nothing was changed.</source>
        <translation>Las dos contraseñas no coinciden. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The database password was changed, and %1 gives the new one. Backups made before keep the old password: to restore one, give that password when asked.</source>
        <translation>Se ha cambiado la contraseña de la base de datos, y %1 contiene la nueva. Las copias de seguridad anteriores conservan la contraseña antigua: para restaurar una, indique esa contraseña cuando se le pida.</translation>
    </message>
    <message>
        <source>Copying the library...</source>
        <translation>Copiando la biblioteca...</translation>
    </message>
    <message>
        <source>Keeping a copy of the library...</source>
        <translation>Guardando una copia de la biblioteca...</translation>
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
Número de error: %2</translation>
    </message>
    <message>
        <source>You already run the library system application.</source>
        <translation>El programa de la biblioteca ya está en ejecución.</translation>
    </message>
    <message>
        <source>The library %1 is in use by %2 (process %3). Start the program again when it has finished.</source>
        <translation>La biblioteca %1 la está usando %2 (proceso %3). Vuelva a iniciar el programa cuando haya terminado.</translation>
    </message>
    <message>
        <source>%1 has been sucessfully log-out.</source>
        <translation>%1 ha cerrado sesión correctamente.</translation>
    </message>
    <message>
        <source>Log-out Time: %1</source>
        <translation>Hora de cierre de sesión: %1</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is restored with the server&apos;s own tools (pg_restore); nothing was changed.</source>
        <translation>Una biblioteca en un servidor PostgreSQL se restaura con las herramientas del propio servidor (pg_restore); no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The library was restored. The library as it was is kept in %1. Log in again.</source>
        <translation>Se ha restaurado la biblioteca. La biblioteca tal como estaba se conserva en %1. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>A library on a PostgreSQL server is checked by the server itself; nothing was read.</source>
        <translation>Una biblioteca en un servidor PostgreSQL la comprueba el propio servidor; no se ha leído nada.</translation>
    </message>
    <message>
        <source>The library file %1 is whole.</source>
        <translation>El archivo de biblioteca %1 está completo.</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>%1 rows were exported to %2.</source>
        <translation>Se exportaron %1 filas a %2.</translation>
    </message>
    <message>
        <source>The list was not exported to %1: %2</source>
        <translation>La lista no se exportó a %1: %2</translation>
    </message>
</context>
<context>
    <name>LoanActions</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>No record to return.</source>
        <translation>No hay ningún registro que devolver.</translation>
    </message>
    <message>
        <source>No record to remove.</source>
        <translation>No hay ningún registro que eliminar.</translation>
    </message>
    <message>
        <source>Cannot remove because the selected record has been changed since it was last read.Please check it!</source>
        <translation>No se puede eliminar porque el registro seleccionado ha cambiado desde la última lectura. Revíselo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected record?</source>
        <translation>¿Seguro que desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Confirm Record Remove</source>
        <translation>Confirmar eliminación del registro</translation>
    </message>
    <message>
        <source>Record has been successfully removed.</source>
        <translation>El registro se ha eliminado correctamente.</translation>
    </message>
    <message>
        <source>Cannot delete because the selected record has been changed since it was last read.Please check it!</source>
        <translation>No se puede eliminar porque el registro seleccionado ha cambiado desde la última lectura. Revíselo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>¿Seguro que desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Confirmar eliminación del registro</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>El registro se ha eliminado correctamente.</translation>
    </message>
</context>
<context>
    <name>LoanEditor</name>
    <message>
        <source>Fill all the fields bellow and click &apos;Update&apos; button to be able to Add a records.Click &apos;Reset&apos;  to clear all fields and &apos;Cancel&apos;  if you want to cancel</source>
        <translation>Rellene todos los campos de abajo y pulse el botón &apos;Guardar&apos; para añadir un registro. Pulse &apos;Restablecer&apos; para vaciar todos los campos y &apos;Cancelar&apos; si desea cancelar.</translation>
    </message>
</context>
<context>
    <name>Loans</name>
    <message>
        <source>Every copy of the book is out.</source>
        <translation>Todos los ejemplares del libro están prestados.</translation>
    </message>
    <message>
        <source>The borrower holds as many books as the library lends at once (Library Setup).</source>
        <translation>El lector ya tiene tantos libros como la biblioteca presta a la vez (Configuración de la biblioteca).</translation>
    </message>
    <message>
        <source>The borrower has a book overdue; the library lends nothing more until it is back (Library Setup).</source>
        <translation>El lector tiene un libro vencido; la biblioteca no presta nada más hasta que lo devuelva (Configuración de la biblioteca).</translation>
    </message>
    <message>
        <source>The loan has been changed since it was last read.</source>
        <translation>El préstamo ha cambiado desde la última lectura.</translation>
    </message>
    <message>
        <source>The copies left are kept for readers who reserved the book.</source>
        <translation>Los ejemplares restantes están apartados para lectores que han reservado el libro.</translation>
    </message>
</context>
<context>
    <name>LookupEditor</name>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Course Description:</source>
        <translation>Descripción del curso:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modify Record</source>
        <translation>Modificar registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Changes in record has been successfully saved.</source>
        <translation>Los cambios del registro se han guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>LookupList</name>
    <message>
        <source>No level in the list.Please check it!</source>
        <translation>No hay ningún nivel en la lista. Compruébelo.</translation>
    </message>
    <message>
        <source>NQVT version 1</source>
        <translation>NQVT versión 1</translation>
    </message>
    <message>
        <source>Enter text to search:</source>
        <translation>Texto a buscar:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>¿Seguro que desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>El registro se ha eliminado correctamente.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>LookupPicker</name>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Seleccionar categoría</translation>
    </message>
    <message>
        <source>List of Categories:</source>
        <translation>Lista de categorías:</translation>
    </message>
    <message>
        <source>Category Index</source>
        <translation>Índice de categoría</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nombre de categoría</translation>
    </message>
    <message>
        <source>Select Course</source>
        <translation>Seleccionar curso</translation>
    </message>
    <message>
        <source>List of Courses:</source>
        <translation>Lista de cursos:</translation>
    </message>
    <message>
        <source>CourseIndex</source>
        <translation>Índice de curso</translation>
    </message>
    <message>
        <source>Course Name</source>
        <translation>Nombre de curso</translation>
    </message>
    <message>
        <source>Course Description</source>
        <translation>Descripción del curso</translation>
    </message>
    <message>
        <source>Select Level</source>
        <translation>Seleccionar nivel</translation>
    </message>
    <message>
        <source>List of levels:</source>
        <translation>Lista de niveles:</translation>
    </message>
    <message>
        <source>Level Index</source>
        <translation>Índice de nivel</translation>
    </message>
    <message>
        <source>Level Name</source>
        <translation>Nombre de nivel</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>There is no entry named &apos;%1&apos;.</source>
        <translation>No hay ninguna entrada llamada &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>MAIN_CONTAINER</name>
    <message>
        <source>This function is provided for administrator type of user only. Please contact your administrator to learn more about this.</source>
        <translation>Esta función solo está disponible para usuarios de tipo administrador. Póngase en contacto con su administrador para más información.</translation>
    </message>
    <message>
        <source>Connecting to the library&apos;s server again...</source>
        <translation>Conectando de nuevo con el servidor de la biblioteca...</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The program speaks the new language from its next start.</source>
        <translation>El programa usará el nuevo idioma a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
<context>
    <name>MainStatusBar</name>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>Time Log-in:</source>
        <translation>Hora de inicio de sesión:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>INS</source>
        <comment>key indicator</comment>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>INS</translation>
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
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>SCRL</source>
        <comment>key indicator</comment>
        <translation>DESPL</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>MarcExport</name>
    <message>
        <source>book %1 cannot be written as a MARC record.</source>
        <translation>el libro %1 no se puede escribir como registro MARC.</translation>
    </message>
</context>
<context>
    <name>MarcRecords</name>
    <message>
        <source>its fields cannot be taken apart</source>
        <translation>sus campos no se pueden descomponer</translation>
    </message>
    <message>
        <source>its directory or fields cannot be taken apart</source>
        <translation>su directorio o sus campos no se pueden descomponer</translation>
    </message>
    <message>
        <source>its leader or fields are not MARCXML</source>
        <translation>su cabecera o sus campos no son MARCXML</translation>
    </message>
    <message>
        <source>it is not sound MARC (%1)</source>
        <translation>no es MARC válido (%1)</translation>
    </message>
    <message>
        <source>Record %1 at %2 is damaged: %3.</source>
        <translation>El registro %1 en %2 está dañado: %3.</translation>
    </message>
    <message>
        <source>The file holds no MARC record.</source>
        <translation>El archivo no contiene ningún registro MARC.</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>its leader is not a MARC leader</source>
        <translation>su cabecera no es una cabecera MARC</translation>
    </message>
    <message>
        <source>its leader gives a length of %1 bytes, past the end of the file</source>
        <translation>su cabecera indica una longitud de %1 bytes, más allá del final del archivo</translation>
    </message>
    <message>
        <source>it does not end where its leader&apos;s length says</source>
        <translation>no termina donde indica la longitud de su cabecera</translation>
    </message>
    <message>
        <source>the XML is not well-formed</source>
        <translation>el XML no está bien formado</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>El archivo no es XML bien formado (línea %1: %2).</translation>
    </message>
    <message>
        <source>the XML breaks off (%1)</source>
        <translation>el XML se interrumpe (%1)</translation>
    </message>
    <message>
        <source>%1 names no MARC field: give a control field (001 to 009) or a data field with its subfield, as 952p for field 952, subfield p.</source>
        <translation>%1 no designa ningún campo MARC: indique un campo de control (001 a 009) o un campo de datos con su subcampo, como 952p para el campo 952, subcampo p.</translation>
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
        <translation>No se puede añadir la entrada porque &apos;%1&apos; ya<byte value="xd"/>
existe en el registro. Compruébelo y cámbielo.<byte value="xd"/>
<byte value="xd"/>
Nota: este programa no admite entradas duplicadas.</translation>
    </message>
    <message>
        <source>The field is required.Please check it!</source>
        <translation>El campo es obligatorio. Compruébelo.</translation>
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
Número de error: %2<byte value="xd"/>
<byte value="xd"/>
*Nota: consulte al programador para saber más.</translation>
    </message>
</context>
<context>
    <name>NewLibraryDialog</name>
    <message>
        <source>New Library</source>
        <translation>Nueva biblioteca</translation>
    </message>
    <message>
        <source>There is no library in %1 yet. Create a new one: type the name of your school and the user name and password of its first administrator, who then adds the other librarians.</source>
        <translation>Todavía no hay ninguna biblioteca en %1. Cree una nueva: escriba el nombre de su centro y el nombre de usuario y la contraseña de su primer administrador, que después dará de alta a los demás bibliotecarios.</translation>
    </message>
    <message>
        <source>&amp;Institution name:</source>
        <translation>Nombre de la &amp;institución:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Administrator&apos;s &amp;user name:</source>
        <translation>Nombre de &amp;usuario del administrador:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Once more:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Type the name of the institution.</source>
        <translation>Escriba el nombre de la institución.</translation>
    </message>
    <message>
        <source>Type the administrator&apos;s user name.</source>
        <translation>Escriba el nombre de usuario del administrador.</translation>
    </message>
    <message>
        <source>Type the administrator&apos;s password.</source>
        <translation>Escriba la contraseña del administrador.</translation>
    </message>
    <message>
        <source>The two passwords differ: type the password once more.</source>
        <translation>Las dos contraseñas no coinciden: escriba la contraseña otra vez.</translation>
    </message>
    <message>
        <source>The new library could not be created in %1: %2</source>
        <translation>No se ha podido crear la nueva biblioteca en %1: %2</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>The password library could not be started.</source>
        <translation>No se pudo iniciar el módulo de contraseñas.</translation>
    </message>
    <message>
        <source>Out of memory while protecting the password.</source>
        <translation>Memoria insuficiente al proteger la contraseña.</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Option</source>
        <translation>Opciones de impresión</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>Fill all the fields bellow and click &apos;Update&apos; or &apos;Save&apos; button to be able to Add or Save changes in records.Click &apos;Reset&apos;  to clear all fields and &apos;Cancel&apos;  if you want to cancel</source>
        <translation>Rellene todos los campos y pulse &apos;Actualizar&apos; o &apos;Guardar&apos; para añadir o guardar los cambios en los registros. Pulse &apos;Restablecer&apos; para vaciar todos los campos y &apos;Cancelar&apos; si desea cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Modify Record</source>
        <translation>Modificar registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Changes in record has been successfully saved.</source>
        <translation>Los cambios del registro se han guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>RecordListScreen</name>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Record cannot be deleted becuase it already used by other records.<byte value="xd"/>
If you really want to delete this record, first delete all records that uses this record (ex. Barrowed Books).</source>
        <translation>No se puede eliminar el registro porque lo usan otros registros.<byte value="xd"/>
Si de verdad quiere eliminarlo, elimine antes todos los registros que lo usan (p. ej., libros prestados).</translation>
    </message>
    <message>
        <source>No record to modify.</source>
        <translation>No hay ningún registro que modificar.</translation>
    </message>
    <message>
        <source>No record to delete.</source>
        <translation>No hay ningún registro que eliminar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected record?</source>
        <translation>¿Seguro que desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Confirmar eliminación del registro</translation>
    </message>
    <message>
        <source>Record has been successfully deleted.</source>
        <translation>El registro se ha eliminado correctamente.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>  of</source>
        <translation>  de</translation>
    </message>
    <message>
        <source>First Record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last Record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Número de registro</translation>
    </message>
</context>
<context>
    <name>RecordPicker</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No record to select.</source>
        <translation>No hay ningún registro que seleccionar.</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>BOF o EOF es verdadero, o el registro actual se ha eliminado. La operación solicitada requiere un registro actual.</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>La operación no está permitida cuando el objeto está cerrado.</translation>
    </message>
    <message>
        <source>The row read has other columns than the record set.</source>
        <translation>La fila leída tiene columnas distintas de las del conjunto de registros.</translation>
    </message>
    <message>
        <source>The result is too large to be held in memory.</source>
        <translation>El resultado es demasiado grande para mantenerlo en memoria.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>There is nothing to list.</source>
        <translation>No hay nada que listar.</translation>
    </message>
    <message>
        <source>The section %1 has no control named &apos;%2&apos;.</source>
        <translation>La sección %1 no tiene ningún control llamado &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The report %1 has no section named &apos;%2&apos;.</source>
        <translation>El informe %1 no tiene ninguna sección llamada &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The report %1 has no open record source.</source>
        <translation>El informe %1 no tiene ningún origen de registros abierto.</translation>
    </message>
</context>
<context>
    <name>ReportRequests</name>
    <message>
        <source>Books overdue as of %1</source>
        <translation>Libros vencidos a fecha de %1</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Libros que vencen hoy</translation>
    </message>
    <message>
        <source>List of Due Barrowed Books</source>
        <translation>Lista de libros prestados que vencen hoy</translation>
    </message>
    <message>
        <source>Due books as of %1</source>
        <translation>Libros que vencen a fecha de %1</translation>
    </message>
    <message>
        <source>List of books from %1</source>
        <translation>Lista de libros, títulos %1</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>List of Barrowed books from %1 to %2</source>
        <translation>Lista de libros prestados del %1 al %2</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Lista de libros prestados</translation>
    </message>
    <message>
        <source>List of Returned Books</source>
        <translation>Lista de libros devueltos</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message>
        <source>Date Returned</source>
        <translation>Devuelto el</translation>
    </message>
    <message>
        <source>List of returned books from %1 to %2</source>
        <translation>Lista de libros devueltos del %1 al %2</translation>
    </message>
    <message>
        <source>Returned Books</source>
        <translation>Libros devueltos</translation>
    </message>
    <message>
        <source>Fines from %1 to %2</source>
        <translation>Multas del %1 al %2</translation>
    </message>
    <message>
        <source>Overdue as of %1</source>
        <translation>Vencidos a fecha de %1</translation>
    </message>
    <message>
        <source>Reservations ready as of %1</source>
        <translation>Reservas listas a fecha de %1</translation>
    </message>
    <message>
        <source>Reservations waiting as of %1</source>
        <translation>Reservas en espera a fecha de %1</translation>
    </message>
    <message>
        <source>all books</source>
        <translation>todos los libros</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2), started %3, open as of %4</source>
        <translation>&quot;%1&quot; (%2), iniciado el %3, abierto a fecha de %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2), started %3, closed %4</source>
        <translation>&quot;%1&quot; (%2), iniciado el %3, cerrado el %4</translation>
    </message>
</context>
<context>
    <name>Reservations</name>
    <message>
        <source>No book has that number.</source>
        <translation>Ningún libro tiene ese número.</translation>
    </message>
    <message>
        <source>No borrower has that ID.</source>
        <translation>Ningún lector tiene ese número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is on the shelf: lend it instead.</source>
        <translation>&apos;%1&apos; está en el estante: préstelo en lugar de reservarlo.</translation>
    </message>
    <message>
        <source>The borrower has &apos;%1&apos; on loan already.</source>
        <translation>El lector ya tiene &apos;%1&apos; en préstamo.</translation>
    </message>
    <message>
        <source>The borrower has reserved &apos;%1&apos; already.</source>
        <translation>El lector ya ha reservado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The borrower has as many reservations as the library allows (Library Setup).</source>
        <translation>El lector ya tiene tantas reservas como permite la biblioteca (Configuración de la biblioteca).</translation>
    </message>
    <message>
        <source>The reservation has been changed since it was last read.</source>
        <translation>La reserva ha cambiado desde la última lectura.</translation>
    </message>
    <message>
        <source>Keep this copy for %1 (%2) — reserved since %3</source>
        <translation>Apartar este ejemplar para %1 (%2) — reservado desde el %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is kept for %2 until %3.</source>
        <translation>&apos;%1&apos; está apartado para %2 hasta el %3.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>The disk that holds %1 is full. The backup (%2) does not fit beside the library, so nothing was changed; make room there and try again.</source>
        <translation>El disco que contiene %1 está lleno. La copia de seguridad (%2) no cabe junto a la biblioteca, así que no se ha cambiado nada; libere espacio allí y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No copy can be written beside %1: %2</source>
        <translation>No se puede escribir ninguna copia junto a %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>No se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>%1 does not open with the database password. If it was made before the password was changed, give the password it was made with.</source>
        <translation>%1 no se abre con la contraseña de la base de datos. Si se hizo antes de cambiar la contraseña, indique la contraseña con la que se hizo.</translation>
    </message>
    <message>
        <source>%1 opens with neither the database password nor the password given.</source>
        <translation>%1 no se abre ni con la contraseña de la base de datos ni con la contraseña indicada.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is the library file itself; choose a backup of it.</source>
        <translation>%1 es el propio archivo de la biblioteca; elija una copia de seguridad de él.</translation>
    </message>
    <message>
        <source>%1 is an unencrypted database, not a library file of Ostrel Shelvane.</source>
        <translation>%1 es una base de datos sin cifrar, no un archivo de biblioteca de Ostrel Shelvane.</translation>
    </message>
    <message>
        <source>%1 is not whole: it ends part way through a page (%2 bytes). It may have been cut short while it was copied.</source>
        <translation>%1 no está completo: termina a mitad de una página (%2 bytes). Puede que se cortara al copiarlo.</translation>
    </message>
    <message>
        <source>%1 is not a library file of Ostrel Shelvane.</source>
        <translation>%1 no es un archivo de biblioteca de Ostrel Shelvane.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>%1 could not be brought up to date: %2</source>
        <translation>No se ha podido actualizar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2. Nothing was restored.</source>
        <translation>No se ha podido reemplazar %1: %2. No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The library as it is could not be kept there, so nothing was restored; make room there and try again.</source>
        <translation>El disco que contiene %1 está lleno. No se ha podido conservar allí la biblioteca tal como está, así que no se ha restaurado nada; libere espacio allí y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a write to it is not finished</source>
        <translation>tiene una escritura sin terminar</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. The backup could not be put in the library&apos;s place, so nothing was restored; make room there and try again.</source>
        <translation>El disco que contiene %1 está lleno. No se ha podido poner la copia de seguridad en lugar de la biblioteca, así que no se ha restaurado nada; libere espacio allí y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The server database %1 holds no library of Ostrel Shelvane. Make one there with ostrel-shelvane-newdb --database and the same URL.</source>
        <translation>La base de datos del servidor %1 no contiene ninguna biblioteca de Ostrel Shelvane. Cree una allí con ostrel-shelvane-newdb --database y la misma URL.</translation>
    </message>
    <message>
        <source>%1 is not a library file of Ostrel Shelvane. Open the library&apos;s own file, or make a new one with ostrel-shelvane-newdb.</source>
        <translation>%1 no es un archivo de biblioteca de Ostrel Shelvane. Abra el propio archivo de la biblioteca o cree uno nuevo con ostrel-shelvane-newdb.</translation>
    </message>
    <message>
        <source>This library file was saved by a newer version of Ostrel Shelvane (file version %1; this program reads up to version %2). Install the newer program to open it.</source>
        <translation>Este archivo de biblioteca lo guardó una versión más reciente de Ostrel Shelvane (versión de archivo %1; este programa lee hasta la versión %2). Instale el programa más reciente para abrirlo.</translation>
    </message>
    <message>
        <source>The server database uses the character type %1, which folds more letters than a library file does. Make the database with the character type C, for example: createdb --locale=C --encoding=UTF8 --template=template0 NAME</source>
        <translation>La base de datos del servidor usa el tipo de carácter %1, que trata como iguales más letras que un archivo de biblioteca. Cree la base de datos con el tipo de carácter C, por ejemplo: createdb --locale=C --encoding=UTF8 --template=template0 NOMBRE</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>Wrong number of values for the statement: %1</source>
        <translation>Número de valores incorrecto para la instrucción: %1</translation>
    </message>
    <message>
        <source>The connection to the library&apos;s server was lost, and has been made again. What was being done when it was lost was not done: please do it again.</source>
        <translation>Se perdió la conexión con el servidor de la biblioteca y se ha restablecido. Lo que se estaba haciendo en ese momento no se llegó a hacer: vuelva a hacerlo.</translation>
    </message>
    <message>
        <source>The connection to the library&apos;s server was lost and could not be made again (%1). Nothing more was done; try again when the server is back.</source>
        <translation>Se perdió la conexión con el servidor de la biblioteca y no se pudo restablecer (%1). No se ha hecho nada más; inténtelo de nuevo cuando el servidor vuelva a estar disponible.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be written, so no database password could be kept for a new library.</source>
        <translation>No se ha podido escribir el archivo de configuración %1, así que no se ha podido guardar ninguna contraseña de base de datos para una biblioteca nueva.</translation>
    </message>
    <message>
        <source>The settings file %1 is missing. It must give the database password under the key %2.</source>
        <translation>Falta el archivo de configuración %1. Debe indicar la contraseña de la base de datos en la clave %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. It must give the database password under the key %2.</source>
        <translation>No se puede leer el archivo de configuración %1. Debe indicar la contraseña de la base de datos en la clave %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is empty. It must give the database password under the key %2.</source>
        <translation>El archivo de configuración %1 está vacío. Debe indicar la contraseña de la base de datos en la clave %2.</translation>
    </message>
    <message>
        <source>The settings file %1 has no value for the key %2.</source>
        <translation>El archivo de configuración %1 no tiene ningún valor para la clave %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 is a link, which the program never follows. Remove it, then try again.</source>
        <translation>El archivo de bloqueo %1 es un enlace, que el programa nunca sigue. Elimínelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 is not a plain file. Remove it, then try again.</source>
        <translation>El archivo de bloqueo %1 no es un archivo normal. Elimínelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The library file %1 has %2 names (hard links), so a copy of the program reaching it by another name could not be told apart. Keep one name and remove the others.</source>
        <translation>El archivo de la biblioteca %1 tiene %2 nombres (enlaces duros), por lo que no se podría distinguir una copia del programa que llegue a él por otro nombre. Conserve un nombre y elimine los demás.</translation>
    </message>
    <message>
        <source>Another program has %1 open on this computer. Try again when it has finished; nothing was changed.</source>
        <translation>Otro programa tiene %1 abierto en este equipo. Vuelva a intentarlo cuando haya terminado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 (process %2) has %3 open on this computer. Try again when it has finished; nothing was changed.</source>
        <translation>%1 (proceso %2) tiene %3 abierto en este equipo. Vuelva a intentarlo cuando haya terminado; no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>%1 could not be deleted</source>
        <translation>No se ha podido eliminar %1</translation>
    </message>
</context>
<context>
    <name>StandardReport</name>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>number</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Book No.</source>
        <translation>N.º de libro</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Book Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Barrower</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Quick Inventory Report</source>
        <translation>Informe de inventario rápido</translation>
    </message>
    <message>
        <source>Library Inventory</source>
        <translation>Inventario de la biblioteca</translation>
    </message>
    <message>
        <source>Books by category</source>
        <translation>Libros por categoría</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <source>On Loan</source>
        <translation>Prestados</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Category: (none)</source>
        <translation>Categoría: (ninguna)</translation>
    </message>
    <message>
        <source>Titles in category: %1</source>
        <translation>Títulos en la categoría: %1</translation>
    </message>
    <message>
        <source>Number of titles: %1</source>
        <translation>Número de títulos: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>same in both languages</translatorcomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Barrower Records</source>
        <translation>Registros de lectores</translation>
    </message>
    <message>
        <source>List of Barrowers</source>
        <translation>Lista de lectores</translation>
    </message>
    <message>
        <source>By course, in name order</source>
        <translation>Por curso, en orden alfabético</translation>
    </message>
    <message>
        <source>Course: %1</source>
        <translation>Curso: %1</translation>
    </message>
    <message>
        <source>Course: (none)</source>
        <translation>Curso: (ninguno)</translation>
    </message>
    <message>
        <source>Barrowers in this course: %1</source>
        <translation>Lectores en este curso: %1</translation>
    </message>
    <message>
        <source>Number of barrowers: %1</source>
        <translation>Número de lectores: %1</translation>
    </message>
    <message>
        <source>Barrowers w/ Fines</source>
        <translation>Lectores con multa</translation>
    </message>
    <message>
        <source>Barrowers with Fines</source>
        <translation>Lectores con multas</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Fines in this course</source>
        <translation>Multas en este curso</translation>
    </message>
    <message>
        <source>Number of fines: %1</source>
        <translation>Número de multas: %1</translation>
    </message>
    <message>
        <source>Total fines</source>
        <translation>Total de multas</translation>
    </message>
    <message>
        <source>Book Records</source>
        <translation>Registros de libros</translation>
    </message>
    <message>
        <source>List of Books</source>
        <translation>Lista de libros</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Number of books: %1</source>
        <translation>Número de libros: %1</translation>
    </message>
    <message>
        <source>Barrowed Books</source>
        <translation>Libros prestados</translation>
    </message>
    <message>
        <source>List of Barrowed Books</source>
        <translation>Lista de libros prestados</translation>
    </message>
    <message>
        <source>Date Barrowed</source>
        <translation>Fecha de préstamo</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message>
        <source>Due Books</source>
        <translation>Libros que vencen hoy</translation>
    </message>
    <message>
        <source>List of Due Barrowed Books</source>
        <translation>Lista de libros prestados que vencen hoy</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Log-in History</source>
        <translation>Historial de accesos</translation>
    </message>
    <message>
        <source>Librarian ID</source>
        <translation>N.º de bibliotecario</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Log-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Log-out</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Number of log-ins: %1</source>
        <translation>Número de accesos: %1</translation>
    </message>
    <message>
        <source>Suggested Fine</source>
        <translation>Multa sugerida</translation>
    </message>
    <message>
        <source>Overdue Books by Course and Level</source>
        <translation>Libros vencidos por curso y nivel</translation>
    </message>
    <message>
        <source>Overdue books in this course: %1</source>
        <translation>Libros vencidos en este curso: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Level: (none)</source>
        <translation>Nivel: (ninguno)</translation>
    </message>
    <message>
        <source>Overdue books in this level: %1</source>
        <translation>Libros vencidos en este nivel: %1</translation>
    </message>
    <message>
        <source>Fines in this level</source>
        <translation>Multas en este nivel</translation>
    </message>
    <message>
        <source>Number of overdue books: %1</source>
        <translation>Número de libros vencidos: %1</translation>
    </message>
    <message>
        <source>Stocktake Result</source>
        <translation>Resultado del inventario</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previstos</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vistos</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Books in this group: %1</source>
        <translation>Libros en este grupo: %1</translation>
    </message>
    <message>
        <source>Reservations ready</source>
        <translation>Reservas listas para recoger</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Kept Until</source>
        <translation>Apartado hasta</translation>
    </message>
    <message>
        <source>Copies ready in this course: %1</source>
        <translation>Ejemplares apartados en este curso: %1</translation>
    </message>
    <message>
        <source>Copies ready in this level: %1</source>
        <translation>Ejemplares apartados en este nivel: %1</translation>
    </message>
    <message>
        <source>Number of copies ready: %1</source>
        <translation>Número de ejemplares apartados: %1</translation>
    </message>
    <message>
        <source>Reservations waiting</source>
        <translation>Reservas en espera</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Readers waiting for this book: %1</source>
        <translation>Lectores en cola para este libro: %1</translation>
    </message>
    <message>
        <source>Number of reservations waiting: %1</source>
        <translation>Número de reservas en espera: %1</translation>
    </message>
    <message>
        <source>Overdue Notices</source>
        <translation>Avisos de retraso</translation>
    </message>
    <message>
        <source>Student ID: %1</source>
        <translation>N.º de alumno: %1</translation>
    </message>
    <message>
        <source>Overdue books: %1</source>
        <translation>Libros vencidos: %1</translation>
    </message>
</context>
<context>
    <name>Stocktake</name>
    <message>
        <source>No stocktake is open.</source>
        <translation>No hay ningún inventario abierto.</translation>
    </message>
    <message>
        <source>A stocktake is already open: close or discard it first.</source>
        <translation>Ya hay un inventario abierto: ciérrelo o descártelo primero.</translation>
    </message>
    <message>
        <source>A category of the stocktake is not in the library.</source>
        <translation>Una categoría del inventario no existe en la biblioteca.</translation>
    </message>
    <message>
        <source>This desk has no scan to take back.</source>
        <translation>Este puesto no tiene ninguna lectura que deshacer.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Seen on loan</source>
        <translation>Visto prestado</translation>
    </message>
    <message>
        <source>More seen than the book has</source>
        <translation>Más vistos de los que tiene el libro</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>No está en el catálogo</translation>
    </message>
    <message>
        <source>Out of scope</source>
        <translation>Fuera del alcance</translation>
    </message>
    <message>
        <source>Added since the start</source>
        <translation>Añadido desde el inicio</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress</name>
    <message>
        <source>Updating the library file for this version…
(step %1 of %2)</source>
        <translation>Actualizando el archivo de la biblioteca para esta versión…
(paso %1 de %2)</translation>
    </message>
    <message>
        <source>Updating the library file for this version…</source>
        <translation>Actualizando el archivo de la biblioteca para esta versión…</translation>
    </message>
</context>
<context>
    <name>frm_barrowed_ae</name>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>N.º de libro:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>N.º de alumno:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Nombre del alumno:</translation>
    </message>
    <message>
        <source>Date Borrowed:</source>
        <translation>Fecha de préstamo:</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Fecha de devolución:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frm_barrowed_ret</name>
    <message>
        <source>Return</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>N.º de libro:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>N.º de alumno:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Nombre del alumno:</translation>
    </message>
    <message>
        <source>Date Borrowed:</source>
        <translation>Fecha de préstamo:</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Fecha de devolución:</translation>
    </message>
    <message>
        <source>Date Return:</source>
        <translation>Devuelto el:</translation>
    </message>
    <message>
        <source>Delayed Days:</source>
        <translation>Días de retraso:</translation>
    </message>
    <message>
        <source>Fines:</source>
        <translation>Multa:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use calculator.</source>
        <translation>Usar la calculadora.</translation>
    </message>
    <message>
        <source>Only one dot or (.) allowed.Please check it!</source>
        <translation>Solo se admite un punto (.). Compruébelo.</translation>
    </message>
    <message>
        <source>The system cannot found the calculator installed in your computer.</source>
        <translation>No se ha encontrado ninguna calculadora instalada en este equipo.</translation>
    </message>
    <message>
        <source>A fine below 1 cannot be entered.</source>
        <translation>No se puede introducir una multa inferior a 1.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Error de conversión de tipo de datos.</translation>
    </message>
    <message>
        <source>Book has been successfully returned.</source>
        <translation>El libro se ha devuelto correctamente.</translation>
    </message>
    <message>
        <source>Cannot return because the selected record has been changed since it was last read.Please check it!</source>
        <translation>No se puede devolver porque el registro seleccionado ha cambiado desde la última lectura. Compruébelo.</translation>
    </message>
</context>
<context>
    <name>frm_barrower_ae</name>
    <message>
        <source>Student ID:</source>
        <translation>N.º de alumno:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Nombre del alumno:</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>Curso:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
</context>
<context>
    <name>frm_books_ae</name>
    <message>
        <source>Book No:</source>
        <translation>N.º de libro:</translation>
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
        <translation>Título:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Year Published:</source>
        <translation>Año de publicación:</translation>
    </message>
    <message>
        <source>Date Arrived:</source>
        <translation>Fecha de llegada:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Qty:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Please enter a valid year (must be four digits ex. 2004).</source>
        <translation>Introduzca un año válido (de cuatro cifras, p. ej., 2004).</translation>
    </message>
    <message>
        <source>Please enter a valid number or number not less than 1.</source>
        <translation>Introduzca un número válido, no inferior a 1.</translation>
    </message>
    <message>
        <source>Only one dot or (.) allowed.Please check it!</source>
        <translation>Solo se admite un punto (.). Compruébelo.</translation>
    </message>
    <message>
        <source>Please enter a valid number or a number not less than 1.</source>
        <translation>Introduzca un número válido, que no sea inferior a 1.</translation>
    </message>
</context>
<context>
    <name>frm_librarian_ae</name>
    <message>
        <source>You cannot change your user type because you are the only ramaining administrator in the system.</source>
        <translation>No puede cambiar su tipo de usuario porque es el único administrador que queda en el sistema.</translation>
    </message>
    <message>
        <source>Librarian ID:</source>
        <translation>N.º de bibliotecario:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Contact No:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City/Town:</source>
        <translation>Ciudad/Localidad:</translation>
    </message>
    <message>
        <source>State/Province:</source>
        <translation>Provincia/Estado:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Please enter a valid zip code.</source>
        <translation>Introduzca un código postal válido.</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(sin cambios)</translation>
    </message>
</context>
<context>
    <name>frm_reservation_ae</name>
    <message>
        <source>Add New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>BookNo:</source>
        <translation>N.º de libro:</translation>
    </message>
    <message>
        <source>BookTitle:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Student ID:</source>
        <translation>N.º de alumno:</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Nombre del alumno:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>labels::LabelPreview</name>
    <message>
        <source>&lt;b&gt;print at 100%, no fitting&lt;/b&gt;&lt;p&gt;In the print dialog choose the actual size (scale 100%) and turn off any &quot;fit to page&quot; or &quot;shrink to fit&quot;: labels printed larger or smaller miss the sheet&apos;s labels.&lt;/p&gt;&lt;p&gt;Sheet %1: %2.&lt;/p&gt;&lt;p&gt;%3 on %4.&lt;/p&gt;</source>
        <translation>&lt;b&gt;imprimir al 100%, sin ajustar&lt;/b&gt;&lt;p&gt;En el cuadro de diálogo de impresión elija el tamaño real (escala 100%) y desactive cualquier opción «ajustar a la página» o «reducir para ajustar»: las etiquetas impresas más grandes o más pequeñas no coinciden con las de la hoja.&lt;/p&gt;&lt;p&gt;Hoja %1: %2.&lt;/p&gt;&lt;p&gt;%3 en %4.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> de %1 </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>reports::ReportPreview</name>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> de %1 </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
