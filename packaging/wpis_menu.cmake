# Install step: the desktop entry, its Exec naming the program by the path it is installed
# at (WISZKA_ZASOBY, WISZKA_BINDIR and WISZKA_DATADIR are set by the install rules).
set(wiszka "${CMAKE_INSTALL_PREFIX}/${WISZKA_BINDIR}/wiszka")
if(wiszka MATCHES "[^A-Za-z0-9_./+,=:@-]")
  # Quoted by the desktop-entry rules: \ " ` $ escaped within the quotes, then every \
  # doubled once more, as in any string value.
  string(REPLACE "\\" "\\\\" wiszka "${wiszka}")
  string(REPLACE "\"" "\\\"" wiszka "${wiszka}")
  string(REPLACE "`" "\\`" wiszka "${wiszka}")
  string(REPLACE "$" "\\$" wiszka "${wiszka}")
  set(wiszka "\"${wiszka}\"")
  string(REPLACE "\\" "\\\\" wiszka "${wiszka}")
endif()
string(REPLACE "%" "%%" wiszka "${wiszka}")
file(READ "${WISZKA_ZASOBY}/pl.wiszka.Wiszka.desktop" wpis)
string(REPLACE "\nExec=wiszka\n" "\nExec=${wiszka}\n" wpis "${wpis}")
string(REPLACE "\nExec=wiszka " "\nExec=${wiszka} " wpis "${wpis}")
set(cel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${WISZKA_DATADIR}/applications/pl.wiszka.Wiszka.desktop")
message(STATUS "Installing: ${cel}")
file(WRITE "${cel}" "${wpis}")
