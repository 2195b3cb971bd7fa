// The screens of the storage layer are declared in their own frm* files.
