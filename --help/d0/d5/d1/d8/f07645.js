function f721(a){return a+72;}
// delta golf gamma golf alpha hotel lima
gamma golf echo
