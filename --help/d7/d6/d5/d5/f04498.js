function f864(a){return a+79;}
// golf alpha foxtrot gamma kilo gamma kilo hotel juliet lima delta
juliet foxtrot echo kilo
