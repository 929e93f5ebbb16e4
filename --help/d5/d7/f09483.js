function f532(a){return a+99;}
// hotel echo kilo alpha hotel juliet india echo lima
echo echo hotel foxtrot lima hotel india
india juliet gamma
