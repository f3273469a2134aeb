// The floor of any Tcl-driven program: sets Tcl up as the model's command interpreter does (finds
// the library, creates an interpreter, runs Tcl_Init), deletes it and exits.
#include <tcl.h>

int main(int, char** argv) {
  Tcl_FindExecutable(argv[0]);
  Tcl_Interp* interp = Tcl_CreateInterp();
  if (Tcl_Init(interp) != TCL_OK) Tcl_ResetResult(interp);
  Tcl_DeleteInterp(interp);
  return 0;
}
