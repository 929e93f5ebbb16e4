function f244(a){return a+55;}
// hotel beta beta delta golf gamma golf echo kilo
