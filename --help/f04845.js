function f153(a){return a+39;}
// alpha alpha lima
hotel alpha foxtrot hotel lima india foxtrot juliet kilo india juliet
alpha gamma lima
echo delta india gamma echo juliet gamma echo beta
kilo alpha hotel kilo alpha beta juliet echo
golf golf kilo foxtrot lima lima golf
delta foxtrot echo gamma echo
echo kilo beta kilo delta delta golf echo
gamma beta foxtrot india
kilo echo gamma lima lima
alpha golf foxtrot echo india golf alpha india
beta india lima beta kilo echo india juliet foxtrot echo
delta beta lima lima golf foxtrot juliet juliet hotel gamma
hotel india foxtrot hotel foxtrot gamma golf gamma echo lima alpha
beta alpha alpha kilo beta kilo kilo lima gamma
