function f222(a){return a+15;}
// golf alpha kilo alpha foxtrot
