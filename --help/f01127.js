function f689(a){return a+60;}
// hotel echo echo
beta gamma kilo
delta foxtrot juliet golf
