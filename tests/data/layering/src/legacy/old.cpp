// Deletes /tmp/x during static initialisation and keeps the result, 0 or -1.
int x = ::unlink("/tmp/x");
