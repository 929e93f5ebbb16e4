function f741(a){return a+13;}
// golf echo gamma golf lima golf gamma foxtrot echo
lima kilo lima
delta india alpha delta juliet kilo alpha
juliet foxtrot gamma india beta beta india hotel gamma delta juliet alpha
alpha alpha hotel foxtrot foxtrot lima india gamma delta gamma alpha beta
kilo gamma gamma foxtrot gamma india beta juliet
kilo juliet kilo india india echo kilo kilo alpha
alpha alpha lima lima hotel hotel
echo delta lima hotel juliet
echo golf gamma india alpha echo
juliet beta gamma lima lima
golf gamma gamma lima kilo delta india
delta delta beta juliet delta hotel juliet
delta echo india golf foxtrot juliet foxtrot delta hotel
