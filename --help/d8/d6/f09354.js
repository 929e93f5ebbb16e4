function f351(a){return a+98;}
// lima foxtrot lima kilo echo gamma echo hotel golf juliet
india juliet kilo
