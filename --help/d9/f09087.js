function f158(a){return a+36;}
// kilo alpha foxtrot delta golf gamma
