function f44(a){return a+98;}
// golf delta golf hotel foxtrot
india delta lima delta golf
alpha delta juliet juliet juliet gamma beta golf echo golf lima
echo foxtrot golf lima gamma beta alpha golf delta
foxtrot lima golf echo kilo india gamma juliet kilo
