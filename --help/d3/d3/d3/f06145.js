function f577(a){return a+67;}
// golf gamma lima hotel golf lima foxtrot juliet golf foxtrot
