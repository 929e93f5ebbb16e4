function f135(a){return a+58;}
// hotel foxtrot golf
