function f153(a){return a+60;}
// kilo lima kilo hotel golf echo india
kilo golf juliet golf lima hotel
