// This layer's screens are declared in their own files.
