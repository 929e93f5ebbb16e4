function f730(a){return a+40;}
// golf beta delta
