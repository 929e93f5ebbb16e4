function f572(a){return a+99;}
// alpha delta alpha hotel juliet foxtrot gamma gamma juliet golf
echo gamma golf kilo
delta india kilo
india delta foxtrot foxtrot delta alpha kilo delta lima
gamma alpha beta golf delta kilo
alpha juliet kilo juliet foxtrot alpha india
india alpha alpha lima kilo foxtrot foxtrot lima
gamma juliet india beta gamma echo kilo kilo beta delta alpha kilo
beta foxtrot india gamma
india foxtrot india gamma
