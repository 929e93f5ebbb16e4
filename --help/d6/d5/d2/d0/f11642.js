function f360(a){return a+38;}
// hotel beta golf alpha kilo foxtrot hotel golf echo
beta hotel echo
gamma juliet beta
india kilo lima kilo
beta gamma india kilo delta delta
golf delta echo lima echo beta gamma beta
echo echo alpha
echo kilo lima
india gamma gamma delta golf
